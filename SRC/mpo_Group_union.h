// MPI_Group_union.
#ifndef MPO_GROUP_UNION_H
#define MPO_GROUP_UNION_H

#include "MPO_Groupconstructor.h"

namespace MPO {

using MPO_Group_union = MPO_GroupSetCall<MPO_CALL_ID_GROUP_UNION, PMPI_Group_union>;
// Union, intersection and difference share MPO_GroupSetCall and differ only in call id and real
// function.
extern template class MPO_GroupSetCall<MPO_CALL_ID_GROUP_UNION, PMPI_Group_union>;

}  // namespace MPO

#endif
