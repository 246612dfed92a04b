/*
 * Supplies the single instantiation that the header's extern template declaration promises.
 */
#include "mpo_Type_extent.h"

namespace MPO {

template class MPO_TypeQuery<MPO_CALL_ID_TYPE_EXTENT, MPI_Aint, PMPI_Type_extent>;

}  // namespace MPO
