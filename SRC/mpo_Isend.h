// MPI_Isend: a standard send without blocking.
#ifndef MPO_ISEND_H
#define MPO_ISEND_H

#include "MPO_Initiator.h"

namespace MPO {

using MPO_Isend = MPO_InitiatorCall<MPO_CALL_ID_ISEND, PMPI_Isend, KIND_OF_REQUEST_NONPERSISTENT_ACTIVE,
                                    MPO_Initiator::Usage::DatatypeFirst>;
// The instantiation is in mpo_Isend.cpp; a change here, such as DatatypeFirst to CommFirst, must
// be made there and in the alias too.
extern template class MPO_InitiatorCall<MPO_CALL_ID_ISEND, PMPI_Isend, KIND_OF_REQUEST_NONPERSISTENT_ACTIVE,
                                        MPO_Initiator::Usage::DatatypeFirst>;

}  // namespace MPO

#endif
