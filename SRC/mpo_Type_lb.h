// MPI_Type_lb: a query that records its datatype's use and checks nothing.
#ifndef MPO_TYPE_LB_H
#define MPO_TYPE_LB_H

#include "MPO_Typehandlers.h"

namespace MPO {

using MPO_Type_lb = MPO_TypeQuery<MPO_CALL_ID_TYPE_LB, MPI_Aint, PMPI_Type_lb>;
extern template class MPO_TypeQuery<MPO_CALL_ID_TYPE_LB, MPI_Aint, PMPI_Type_lb>;

}  // namespace MPO

#endif
