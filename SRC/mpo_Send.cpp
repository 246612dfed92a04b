/*
 * Instantiates the blocking send for the standard mode, around PMPI_Send.
 */
#include "mpo_Send.h"

namespace MPO {

template class MPO_BlockingSend<MPO_CALL_ID_SEND, PMPI_Send>;

}  // namespace MPO
