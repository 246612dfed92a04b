// MPI_Group_rank.
#ifndef MPO_GROUP_RANK_H
#define MPO_GROUP_RANK_H

#include "MPO_Grouphandler.h"

namespace MPO {

using MPO_Group_rank = MPO_GroupQuery<MPO_CALL_ID_GROUP_RANK, PMPI_Group_rank>;
// Shares MPO_GroupQuery with MPI_Group_size, so a change to that template affects both calls.
extern template class MPO_GroupQuery<MPO_CALL_ID_GROUP_RANK, PMPI_Group_rank>;

}  // namespace MPO

#endif
