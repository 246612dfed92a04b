// MPI_Send_init: a persistent standard send.
#ifndef MPO_SEND_INIT_H
#define MPO_SEND_INIT_H

#include "MPO_Initiator.h"

namespace MPO {

using MPO_Send_init = MPO_InitiatorCall<MPO_CALL_ID_SEND_INIT, PMPI_Send_init, KIND_OF_REQUEST_PERSISTENT_INACTIVE,
                                        MPO_Initiator::Usage::CommFirst>;
// Including files rely on the instantiation in mpo_Send_init.cpp; a change to one of the four
// arguments has to be made there, in the alias and here alike.
extern template class MPO_InitiatorCall<MPO_CALL_ID_SEND_INIT, PMPI_Send_init, KIND_OF_REQUEST_PERSISTENT_INACTIVE,
                                        MPO_Initiator::Usage::CommFirst>;

}  // namespace MPO

#endif
