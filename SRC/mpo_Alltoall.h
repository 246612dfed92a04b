// MPI_Alltoall: MPI_Allgather's arguments, and the two counts should agree.
#ifndef MPO_ALLTOALL_H
#define MPO_ALLTOALL_H

#include "MPO_Collective.h"

namespace MPO {

using MPO_Alltoall = MPO_AllgatherAlltoall<MPO_CALL_ID_ALLTOALL, PMPI_Alltoall>;
template <> int MPO_Alltoall::checkPrerequisites2();
extern template class MPO_AllgatherAlltoall<MPO_CALL_ID_ALLTOALL, PMPI_Alltoall>;

}  // namespace MPO

#endif
