/*
 * Gives MPO_Group_rank its one explicit instantiation, shared by its users.
 */
#include "mpo_Group_rank.h"

namespace MPO {

template class MPO_GroupQuery<MPO_CALL_ID_GROUP_RANK, PMPI_Group_rank>;

}  // namespace MPO
