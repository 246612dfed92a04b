/*
 * Instantiates the MPI_Group_incl call once, for all its users.
 */
#include "mpo_Group_incl.h"

namespace MPO {

template class MPO_GroupRanksCall<MPO_CALL_ID_GROUP_INCL, PMPI_Group_incl, MSG_NEW_GROUP_EQ_EMPTY>;

}  // namespace MPO
