// MPI_Rsend_init: a persistent ready send.
#ifndef MPO_RSEND_INIT_H
#define MPO_RSEND_INIT_H

#include "MPO_Initiator.h"

namespace MPO {

using MPO_Rsend_init = MPO_InitiatorCall<MPO_CALL_ID_RSEND_INIT, PMPI_Rsend_init, KIND_OF_REQUEST_PERSISTENT_INACTIVE,
                                         MPO_Initiator::Usage::DatatypeFirst>;
// Must repeat the arguments of the alias and of mpo_Rsend_init.cpp, DatatypeFirst included: with
// CommFirst, as the standard send has it, this would name another class.
extern template class MPO_InitiatorCall<MPO_CALL_ID_RSEND_INIT, PMPI_Rsend_init, KIND_OF_REQUEST_PERSISTENT_INACTIVE,
                                        MPO_Initiator::Usage::DatatypeFirst>;

}  // namespace MPO

#endif
