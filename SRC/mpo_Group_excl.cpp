/*
 * Instantiates the MPI_Group_excl call once, for all its users.
 */
#include "mpo_Group_excl.h"

namespace MPO {

template class MPO_GroupRanksCall<MPO_CALL_ID_GROUP_EXCL, PMPI_Group_excl, MSG_NEW_GROUP_EQ_OLD_GROUP>;

}  // namespace MPO
