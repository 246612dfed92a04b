// MPI_Group_size.
#ifndef MPO_GROUP_SIZE_H
#define MPO_GROUP_SIZE_H

#include "MPO_Grouphandler.h"

namespace MPO {

using MPO_Group_size = MPO_GroupQuery<MPO_CALL_ID_GROUP_SIZE, PMPI_Group_size>;
// The instantiation is left to mpo_Group_size.cpp, which has to be linked in.
extern template class MPO_GroupQuery<MPO_CALL_ID_GROUP_SIZE, PMPI_Group_size>;

}  // namespace MPO

#endif
