/*
 * Instantiates the persistent ready send around PMPI_Rsend_init, its request starting out
 * inactive.
 */
#include "mpo_Rsend_init.h"

namespace MPO {

template class MPO_InitiatorCall<MPO_CALL_ID_RSEND_INIT, PMPI_Rsend_init, KIND_OF_REQUEST_PERSISTENT_INACTIVE,
                                 MPO_Initiator::Usage::DatatypeFirst>;

}  // namespace MPO
