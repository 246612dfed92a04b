// MPI_Bsend_init: a persistent buffered send.
#ifndef MPO_BSEND_INIT_H
#define MPO_BSEND_INIT_H

#include "MPO_Initiator.h"

namespace MPO {

using MPO_Bsend_init = MPO_InitiatorCall<MPO_CALL_ID_BSEND_INIT, PMPI_Bsend_init, KIND_OF_REQUEST_PERSISTENT_INACTIVE,
                                         MPO_Initiator::Usage::DatatypeFirst>;
// Including files do not instantiate the class themselves; one source file must hold the matching
// explicit instantiation, and the arguments here must stay the same as in the alias above.
extern template class MPO_InitiatorCall<MPO_CALL_ID_BSEND_INIT, PMPI_Bsend_init, KIND_OF_REQUEST_PERSISTENT_INACTIVE,
                                        MPO_Initiator::Usage::DatatypeFirst>;

}  // namespace MPO

#endif
