// MPI_Ssend_init: a persistent synchronous send.
#ifndef MPO_SSEND_INIT_H
#define MPO_SSEND_INIT_H

#include "MPO_Initiator.h"

namespace MPO {

using MPO_Ssend_init = MPO_InitiatorCall<MPO_CALL_ID_SSEND_INIT, PMPI_Ssend_init, KIND_OF_REQUEST_PERSISTENT_INACTIVE,
                                         MPO_Initiator::Usage::CommFirst>;
// Including files rely on the instantiation in mpo_Ssend_init.cpp; a change to one of the four
// arguments has to be made there, in the alias and here alike.
extern template class MPO_InitiatorCall<MPO_CALL_ID_SSEND_INIT, PMPI_Ssend_init, KIND_OF_REQUEST_PERSISTENT_INACTIVE,
                                        MPO_Initiator::Usage::CommFirst>;

}  // namespace MPO

#endif
