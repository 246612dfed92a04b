/*
 * Holds the query's only explicit instantiation, matching the header's extern declaration.
 */
#include "mpo_Type_ub.h"

namespace MPO {

template class MPO_TypeQuery<MPO_CALL_ID_TYPE_UB, MPI_Aint, PMPI_Type_ub>;

}  // namespace MPO
