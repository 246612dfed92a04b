/*
 * Instantiates the vector template with an MPI_Aint stride, once for all includers.
 */
#include "mpo_Type_hvector.h"

namespace MPO {

template class MPO_TypeVector<MPO_CALL_ID_TYPE_HVECTOR, MPI_Aint, PMPI_Type_hvector>;

}  // namespace MPO
