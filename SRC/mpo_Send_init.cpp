/*
 * Instantiates the persistent standard send around PMPI_Send_init, its request starting out
 * inactive.
 */
#include "mpo_Send_init.h"

namespace MPO {

template class MPO_InitiatorCall<MPO_CALL_ID_SEND_INIT, PMPI_Send_init, KIND_OF_REQUEST_PERSISTENT_INACTIVE,
                                 MPO_Initiator::Usage::CommFirst>;

}  // namespace MPO
