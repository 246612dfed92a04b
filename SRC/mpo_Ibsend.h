// MPI_Ibsend: a buffered send without blocking.
#ifndef MPO_IBSEND_H
#define MPO_IBSEND_H

#include "MPO_Initiator.h"

namespace MPO {

using MPO_Ibsend = MPO_InitiatorCall<MPO_CALL_ID_IBSEND, PMPI_Ibsend, KIND_OF_REQUEST_NONPERSISTENT_ACTIVE,
                                     MPO_Initiator::Usage::DatatypeFirst>;
// The request kind fits MPI_Ibsend: its request is active once the call returns and is used up on
// completion, unlike that of a persistent send.
extern template class MPO_InitiatorCall<MPO_CALL_ID_IBSEND, PMPI_Ibsend, KIND_OF_REQUEST_NONPERSISTENT_ACTIVE,
                                        MPO_Initiator::Usage::DatatypeFirst>;

}  // namespace MPO

#endif
