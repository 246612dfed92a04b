/*
 * Instantiates the persistent synchronous send around PMPI_Ssend_init, its request starting out
 * inactive.
 */
#include "mpo_Ssend_init.h"

namespace MPO {

template class MPO_InitiatorCall<MPO_CALL_ID_SSEND_INIT, PMPI_Ssend_init, KIND_OF_REQUEST_PERSISTENT_INACTIVE,
                                 MPO_Initiator::Usage::CommFirst>;

}  // namespace MPO
