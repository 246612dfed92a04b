// MPI_Type_ub: a query that records its datatype's use and checks nothing.
#ifndef MPO_TYPE_UB_H
#define MPO_TYPE_UB_H

#include "MPO_Typehandlers.h"

namespace MPO {

using MPO_Type_ub = MPO_TypeQuery<MPO_CALL_ID_TYPE_UB, MPI_Aint, PMPI_Type_ub>;
extern template class MPO_TypeQuery<MPO_CALL_ID_TYPE_UB, MPI_Aint, PMPI_Type_ub>;

}  // namespace MPO

#endif
