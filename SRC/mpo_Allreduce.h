// MPI_Allreduce.
#ifndef MPO_ALLREDUCE_H
#define MPO_ALLREDUCE_H

#include "MPO_Collective.h"

namespace MPO {

using MPO_Allreduce = MPO_Allreduction<MPO_CALL_ID_ALLREDUCE, PMPI_Allreduce>;
// Files that include this header link to the instantiation in mpo_Allreduce.cpp instead of
// generating their own.
extern template class MPO_Allreduction<MPO_CALL_ID_ALLREDUCE, PMPI_Allreduce>;

}  // namespace MPO

#endif
