/*
 * Provides the one instantiation that files including the header link against.
 */
#include "mpo_Type_lb.h"

namespace MPO {

template class MPO_TypeQuery<MPO_CALL_ID_TYPE_LB, MPI_Aint, PMPI_Type_lb>;

}  // namespace MPO
