#include "mpo_Cart_map.h"

namespace MPO {

// count is ndims, first dims and second periods.
template <> int MPO_Cart_map::checkPrerequisites() { return checkNewGrid(count, first, second); }

template class MPO_TopologyMap<MPO_Cartesian, MPO_CALL_ID_CART_MAP, PMPI_Cart_map>;

}  // namespace MPO
