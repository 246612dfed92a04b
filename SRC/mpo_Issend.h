// MPI_Issend: a synchronous send without blocking.
#ifndef MPO_ISSEND_H
#define MPO_ISSEND_H

#include "MPO_Initiator.h"

namespace MPO {

using MPO_Issend = MPO_InitiatorCall<MPO_CALL_ID_ISSEND, PMPI_Issend, KIND_OF_REQUEST_NONPERSISTENT_ACTIVE,
                                     MPO_Initiator::Usage::CommFirst>;
// Including files leave the instantiation to mpo_Issend.cpp; the alias, this line and that file
// must name the same arguments.
extern template class MPO_InitiatorCall<MPO_CALL_ID_ISSEND, PMPI_Issend, KIND_OF_REQUEST_NONPERSISTENT_ACTIVE,
                                        MPO_Initiator::Usage::CommFirst>;

}  // namespace MPO

#endif
