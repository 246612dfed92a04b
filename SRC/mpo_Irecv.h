// MPI_Irecv: a receive without blocking.
#ifndef MPO_IRECV_H
#define MPO_IRECV_H

#include "MPO_Initiator.h"

namespace MPO {

using MPO_Irecv = MPO_InitiatorCall<MPO_CALL_ID_IRECV, PMPI_Irecv, KIND_OF_REQUEST_NONPERSISTENT_ACTIVE,
                                    MPO_Initiator::Usage::CommFirst>;
// Stops including files from instantiating the template implicitly; the arguments must match the
// instantiation in mpo_Irecv.cpp, or linking can fail.
extern template class MPO_InitiatorCall<MPO_CALL_ID_IRECV, PMPI_Irecv, KIND_OF_REQUEST_NONPERSISTENT_ACTIVE,
                                        MPO_Initiator::Usage::CommFirst>;

}  // namespace MPO

#endif
