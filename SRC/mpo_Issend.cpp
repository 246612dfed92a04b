/*
 * Holds the explicit instantiation of the MPI_Issend call class that the header declares extern.
 */
#include "mpo_Issend.h"

namespace MPO {

template class MPO_InitiatorCall<MPO_CALL_ID_ISSEND, PMPI_Issend, KIND_OF_REQUEST_NONPERSISTENT_ACTIVE,
                                 MPO_Initiator::Usage::CommFirst>;

}  // namespace MPO
