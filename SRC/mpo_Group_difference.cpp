/*
 * Provides the single explicit instantiation behind MPO_Group_difference for the whole program.
 */
#include "mpo_Group_difference.h"

namespace MPO {

template class MPO_GroupSetCall<MPO_CALL_ID_GROUP_DIFFERENCE, PMPI_Group_difference>;

}  // namespace MPO
