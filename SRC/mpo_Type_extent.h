// MPI_Type_extent: a query that records its datatype's use and checks nothing.
#ifndef MPO_TYPE_EXTENT_H
#define MPO_TYPE_EXTENT_H

#include "MPO_Typehandlers.h"

namespace MPO {

using MPO_Type_extent = MPO_TypeQuery<MPO_CALL_ID_TYPE_EXTENT, MPI_Aint, PMPI_Type_extent>;
extern template class MPO_TypeQuery<MPO_CALL_ID_TYPE_EXTENT, MPI_Aint, PMPI_Type_extent>;

}  // namespace MPO

#endif
