// MPI_Allgather.
#ifndef MPO_ALLGATHER_H
#define MPO_ALLGATHER_H

#include "MPO_Collective.h"

namespace MPO {

using MPO_Allgather = MPO_AllgatherAlltoall<MPO_CALL_ID_ALLGATHER, PMPI_Allgather>;
// This specialization must be declared before anything instantiates the member, or the program is
// ill-formed.
template <> int MPO_Allgather::checkPrerequisites2();
extern template class MPO_AllgatherAlltoall<MPO_CALL_ID_ALLGATHER, PMPI_Allgather>;

}  // namespace MPO

#endif
