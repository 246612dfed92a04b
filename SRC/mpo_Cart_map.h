// MPI_Cart_map: the checks of MPI_Cart_create but for the new
// communicator's pointer; the communicator needs no topology.
#ifndef MPO_CART_MAP_H
#define MPO_CART_MAP_H

#include "MPO_Cartesian.h"

namespace MPO {

using MPO_Cart_map = MPO_TopologyMap<MPO_Cartesian, MPO_CALL_ID_CART_MAP, PMPI_Cart_map>;
template <> int MPO_Cart_map::checkPrerequisites();
extern template class MPO_TopologyMap<MPO_Cartesian, MPO_CALL_ID_CART_MAP, PMPI_Cart_map>;

}  // namespace MPO

#endif
