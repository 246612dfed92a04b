// MPI_Gather.
#ifndef MPO_GATHER_H
#define MPO_GATHER_H

#include "MPO_Collective.h"

namespace MPO {

using MPO_Gather = MPO_GatherScatter<MPO_CALL_ID_GATHER, PMPI_Gather>;
// Must be declared before any use, which would otherwise instantiate the generic member instead.
template <> int MPO_Gather::checkPrerequisites2();
extern template class MPO_GatherScatter<MPO_CALL_ID_GATHER, PMPI_Gather>;

}  // namespace MPO

#endif
