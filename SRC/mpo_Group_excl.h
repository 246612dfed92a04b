// MPI_Group_excl.
#ifndef MPO_GROUP_EXCL_H
#define MPO_GROUP_EXCL_H

#include "MPO_Groupconstructor.h"
#include "mpo-envvar.h"

namespace MPO {

using MPO_Group_excl = MPO_GroupRanksCall<MPO_CALL_ID_GROUP_EXCL, PMPI_Group_excl, MSG_NEW_GROUP_EQ_OLD_GROUP>;
// Excluding no ranks gives a group identical to the old one, hence a different message argument
// from that of MPO_Group_incl.
extern template class MPO_GroupRanksCall<MPO_CALL_ID_GROUP_EXCL, PMPI_Group_excl, MSG_NEW_GROUP_EQ_OLD_GROUP>;

}  // namespace MPO

#endif
