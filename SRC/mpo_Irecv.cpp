/*
 * Holds the explicit instantiation of the MPI_Irecv call class that the header declares extern.
 */
#include "mpo_Irecv.h"

namespace MPO {

template class MPO_InitiatorCall<MPO_CALL_ID_IRECV, PMPI_Irecv, KIND_OF_REQUEST_NONPERSISTENT_ACTIVE,
                                 MPO_Initiator::Usage::CommFirst>;

}  // namespace MPO
