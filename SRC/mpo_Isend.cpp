/*
 * Holds the explicit instantiation of the MPI_Isend call class that the header declares extern.
 */
#include "mpo_Isend.h"

namespace MPO {

template class MPO_InitiatorCall<MPO_CALL_ID_ISEND, PMPI_Isend, KIND_OF_REQUEST_NONPERSISTENT_ACTIVE,
                                 MPO_Initiator::Usage::DatatypeFirst>;

}  // namespace MPO
