// MPI_Comm_remote_size: the family's checks alone.
#ifndef MPO_COMM_REMOTE_SIZE_H
#define MPO_COMM_REMOTE_SIZE_H

#include "MPO_Intercommunicators.h"

namespace MPO {

using MPO_Comm_remote_size = MPO_InterQuery<MPO_CALL_ID_COMM_REMOTE_SIZE, PMPI_Comm_remote_size>;
extern template class MPO_InterQuery<MPO_CALL_ID_COMM_REMOTE_SIZE, PMPI_Comm_remote_size>;

}  // namespace MPO

#endif
