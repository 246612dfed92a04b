/*
 * Emits the template code of MPO_Group_range_excl in this one place.
 */
#include "mpo_Group_range_excl.h"

namespace MPO {

template class MPO_GroupRangesCall<MPO_CALL_ID_GROUP_RANGE_EXCL, PMPI_Group_range_excl>;

}  // namespace MPO
