/*
 * Emits the template code of MPO_Group_intersection in this one place.
 */
#include "mpo_Group_intersection.h"

namespace MPO {

template class MPO_GroupSetCall<MPO_CALL_ID_GROUP_INTERSECTION, PMPI_Group_intersection>;

}  // namespace MPO
