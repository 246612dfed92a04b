// MPI_Group_intersection.
#ifndef MPO_GROUP_INTERSECTION_H
#define MPO_GROUP_INTERSECTION_H

#include "MPO_Groupconstructor.h"

namespace MPO {

using MPO_Group_intersection = MPO_GroupSetCall<MPO_CALL_ID_GROUP_INTERSECTION, PMPI_Group_intersection>;
// Users of the alias link to the instantiation in mpo_Group_intersection.cpp; without that
// definition the link would fail.
extern template class MPO_GroupSetCall<MPO_CALL_ID_GROUP_INTERSECTION, PMPI_Group_intersection>;

}  // namespace MPO

#endif
