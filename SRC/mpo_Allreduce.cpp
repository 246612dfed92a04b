/*
 * Provides the explicit instantiation of the reduction template that binds MPI_Allreduce to
 * PMPI_Allreduce.
 */
#include "mpo_Allreduce.h"

namespace MPO {

template class MPO_Allreduction<MPO_CALL_ID_ALLREDUCE, PMPI_Allreduce>;

}  // namespace MPO
