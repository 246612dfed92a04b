/*
 * Gives MPO_Group_size its one explicit instantiation, shared by its users.
 */
#include "mpo_Group_size.h"

namespace MPO {

template class MPO_GroupQuery<MPO_CALL_ID_GROUP_SIZE, PMPI_Group_size>;

}  // namespace MPO
