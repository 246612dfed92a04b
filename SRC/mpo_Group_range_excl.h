// MPI_Group_range_excl.
#ifndef MPO_GROUP_RANGE_EXCL_H
#define MPO_GROUP_RANGE_EXCL_H

#include "MPO_Groupconstructor.h"

namespace MPO {

using MPO_Group_range_excl = MPO_GroupRangesCall<MPO_CALL_ID_GROUP_RANGE_EXCL, PMPI_Group_range_excl>;
// The argument list must stay the same in the alias, here and in mpo_Group_range_excl.cpp, or they
// name different classes.
extern template class MPO_GroupRangesCall<MPO_CALL_ID_GROUP_RANGE_EXCL, PMPI_Group_range_excl>;

}  // namespace MPO

#endif
