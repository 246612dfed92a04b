/*
 * Instantiates the initiator template for MPI_Bsend_init, whose new request is persistent and
 * inactive.
 */
#include "mpo_Bsend_init.h"

namespace MPO {

template class MPO_InitiatorCall<MPO_CALL_ID_BSEND_INIT, PMPI_Bsend_init, KIND_OF_REQUEST_PERSISTENT_INACTIVE,
                                 MPO_Initiator::Usage::DatatypeFirst>;

}  // namespace MPO
