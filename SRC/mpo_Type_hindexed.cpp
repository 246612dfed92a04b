/*
 * Instantiates the indexed template with MPI_Aint displacements, once for all includers.
 */
#include "mpo_Type_hindexed.h"

namespace MPO {

template class MPO_TypeIndexed<MPO_CALL_ID_TYPE_HINDEXED, int, MPI_Aint, PMPI_Type_hindexed>;

}  // namespace MPO
