// MPI_Group_incl.
#ifndef MPO_GROUP_INCL_H
#define MPO_GROUP_INCL_H

#include "MPO_Groupconstructor.h"
#include "mpo-envvar.h"

namespace MPO {

using MPO_Group_incl = MPO_GroupRanksCall<MPO_CALL_ID_GROUP_INCL, PMPI_Group_incl, MSG_NEW_GROUP_EQ_EMPTY>;
// Including no ranks gives MPI_GROUP_EMPTY, where MPI_Group_excl would give the old group; the
// message argument differs accordingly.
extern template class MPO_GroupRanksCall<MPO_CALL_ID_GROUP_INCL, PMPI_Group_incl, MSG_NEW_GROUP_EQ_EMPTY>;

}  // namespace MPO

#endif
