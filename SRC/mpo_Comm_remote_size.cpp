/*
 * Provides the instantiation that the header's extern declaration leaves out.
 */
#include "mpo_Comm_remote_size.h"

namespace MPO {

template class MPO_InterQuery<MPO_CALL_ID_COMM_REMOTE_SIZE, PMPI_Comm_remote_size>;

}  // namespace MPO
