/*
 * Provides the explicit instantiation of the blocking-send template for MPI_Bsend.
 */
#include "mpo_Bsend.h"

namespace MPO {

template class MPO_BlockingSend<MPO_CALL_ID_BSEND, PMPI_Bsend>;

}  // namespace MPO
