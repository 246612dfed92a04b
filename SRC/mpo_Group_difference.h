// MPI_Group_difference.
#ifndef MPO_GROUP_DIFFERENCE_H
#define MPO_GROUP_DIFFERENCE_H

#include "MPO_Groupconstructor.h"

namespace MPO {

using MPO_Group_difference = MPO_GroupSetCall<MPO_CALL_ID_GROUP_DIFFERENCE, PMPI_Group_difference>;
// Stops including files from instantiating the template themselves; the definition in
// mpo_Group_difference.cpp must use the same arguments.
extern template class MPO_GroupSetCall<MPO_CALL_ID_GROUP_DIFFERENCE, PMPI_Group_difference>;

}  // namespace MPO

#endif
