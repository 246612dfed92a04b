/*
 * Instantiates the persistent receive around PMPI_Recv_init, its request starting out inactive.
 */
#include "mpo_Recv_init.h"

namespace MPO {

template class MPO_InitiatorCall<MPO_CALL_ID_RECV_INIT, PMPI_Recv_init, KIND_OF_REQUEST_PERSISTENT_INACTIVE,
                                 MPO_Initiator::Usage::CommFirst>;

}  // namespace MPO
