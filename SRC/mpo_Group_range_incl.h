// MPI_Group_range_incl.
#ifndef MPO_GROUP_RANGE_INCL_H
#define MPO_GROUP_RANGE_INCL_H

#include "MPO_Groupconstructor.h"

namespace MPO {

using MPO_Group_range_incl = MPO_GroupRangesCall<MPO_CALL_ID_GROUP_RANGE_INCL, PMPI_Group_range_incl>;
// Differs from the range_excl call only in its call id and real function; the shared behaviour
// sits in MPO_GroupRangesCall.
extern template class MPO_GroupRangesCall<MPO_CALL_ID_GROUP_RANGE_INCL, PMPI_Group_range_incl>;

}  // namespace MPO

#endif
