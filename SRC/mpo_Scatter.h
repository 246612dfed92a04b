// MPI_Scatter: the mirror of MPI_Gather, its send side significant at the
// root only.
#ifndef MPO_SCATTER_H
#define MPO_SCATTER_H

#include "MPO_Collective.h"

namespace MPO {

using MPO_Scatter = MPO_GatherScatter<MPO_CALL_ID_SCATTER, PMPI_Scatter>;
template <> int MPO_Scatter::checkPrerequisites2();
extern template class MPO_GatherScatter<MPO_CALL_ID_SCATTER, PMPI_Scatter>;

}  // namespace MPO

#endif
