/*
 * Provides the single explicit instantiation behind MPO_Group_union for the whole program.
 */
#include "mpo_Group_union.h"

namespace MPO {

template class MPO_GroupSetCall<MPO_CALL_ID_GROUP_UNION, PMPI_Group_union>;

}  // namespace MPO
