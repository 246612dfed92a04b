// MPI_Type_size: a query that records its datatype's use and checks nothing.
#ifndef MPO_TYPE_SIZE_H
#define MPO_TYPE_SIZE_H

#include "MPO_Typehandlers.h"

namespace MPO {

using MPO_Type_size = MPO_TypeQuery<MPO_CALL_ID_TYPE_SIZE, int, PMPI_Type_size>;
extern template class MPO_TypeQuery<MPO_CALL_ID_TYPE_SIZE, int, PMPI_Type_size>;

}  // namespace MPO

#endif
