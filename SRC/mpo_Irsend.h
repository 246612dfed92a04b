// MPI_Irsend: a ready send without blocking.
#ifndef MPO_IRSEND_H
#define MPO_IRSEND_H

#include "MPO_Initiator.h"

namespace MPO {

using MPO_Irsend = MPO_InitiatorCall<MPO_CALL_ID_IRSEND, PMPI_Irsend, KIND_OF_REQUEST_NONPERSISTENT_ACTIVE,
                                     MPO_Initiator::Usage::CommFirst>;
// Including files rely on the instantiation in mpo_Irsend.cpp instead of making their own, so both
// argument lists must change together.
extern template class MPO_InitiatorCall<MPO_CALL_ID_IRSEND, PMPI_Irsend, KIND_OF_REQUEST_NONPERSISTENT_ACTIVE,
                                        MPO_Initiator::Usage::CommFirst>;

}  // namespace MPO

#endif
