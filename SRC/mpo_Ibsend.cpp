/*
 * Instantiates the MPI_Ibsend call once, with the same arguments as its alias.
 */
#include "mpo_Ibsend.h"

namespace MPO {

template class MPO_InitiatorCall<MPO_CALL_ID_IBSEND, PMPI_Ibsend, KIND_OF_REQUEST_NONPERSISTENT_ACTIVE,
                                 MPO_Initiator::Usage::DatatypeFirst>;

}  // namespace MPO
