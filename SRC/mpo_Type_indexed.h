// MPI_Type_indexed: also count block lengths and the displacement array.
#ifndef MPO_TYPE_INDEXED_H
#define MPO_TYPE_INDEXED_H

#include "MPO_Typeconstructors.h"

namespace MPO {

using MPO_Type_indexed = MPO_TypeIndexed<MPO_CALL_ID_TYPE_INDEXED, const int, const int, PMPI_Type_indexed>;
extern template class MPO_TypeIndexed<MPO_CALL_ID_TYPE_INDEXED, const int, const int, PMPI_Type_indexed>;

}  // namespace MPO

#endif
