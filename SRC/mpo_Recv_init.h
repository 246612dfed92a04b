// MPI_Recv_init: a persistent receive.
#ifndef MPO_RECV_INIT_H
#define MPO_RECV_INIT_H

#include "MPO_Initiator.h"

namespace MPO {

using MPO_Recv_init = MPO_InitiatorCall<MPO_CALL_ID_RECV_INIT, PMPI_Recv_init, KIND_OF_REQUEST_PERSISTENT_INACTIVE,
                                        MPO_Initiator::Usage::CommFirst>;
// Including files rely on the instantiation in mpo_Recv_init.cpp; its four arguments must be the
// same as here, or the linker may not find the members.
extern template class MPO_InitiatorCall<MPO_CALL_ID_RECV_INIT, PMPI_Recv_init, KIND_OF_REQUEST_PERSISTENT_INACTIVE,
                                        MPO_Initiator::Usage::CommFirst>;

}  // namespace MPO

#endif
