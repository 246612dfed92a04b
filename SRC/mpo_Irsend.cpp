/*
 * Holds the explicit instantiation of the MPI_Irsend call class that the header declares extern.
 */
#include "mpo_Irsend.h"

namespace MPO {

template class MPO_InitiatorCall<MPO_CALL_ID_IRSEND, PMPI_Irsend, KIND_OF_REQUEST_NONPERSISTENT_ACTIVE,
                                 MPO_Initiator::Usage::CommFirst>;

}  // namespace MPO
