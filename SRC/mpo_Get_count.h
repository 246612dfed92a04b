// MPI_Get_count.
#ifndef MPO_GET_COUNT_H
#define MPO_GET_COUNT_H

#include "MPO_Elementcounts.h"

namespace MPO {

using MPO_Get_count = MPO_ElementCount<MPO_CALL_ID_GET_COUNT, PMPI_Get_count>;
// Including files do not instantiate the class themselves but link to the instance in the source
// file.
extern template class MPO_ElementCount<MPO_CALL_ID_GET_COUNT, PMPI_Get_count>;

}  // namespace MPO

#endif
