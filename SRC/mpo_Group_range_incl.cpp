/*
 * Emits the template code of MPO_Group_range_incl in this one place.
 */
#include "mpo_Group_range_incl.h"

namespace MPO {

template class MPO_GroupRangesCall<MPO_CALL_ID_GROUP_RANGE_INCL, PMPI_Group_range_incl>;

}  // namespace MPO
