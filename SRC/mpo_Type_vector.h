// MPI_Type_vector: also one block length; the stride is not judged.
#ifndef MPO_TYPE_VECTOR_H
#define MPO_TYPE_VECTOR_H

#include "MPO_Typeconstructors.h"

namespace MPO {

using MPO_Type_vector = MPO_TypeVector<MPO_CALL_ID_TYPE_VECTOR, int, PMPI_Type_vector>;
extern template class MPO_TypeVector<MPO_CALL_ID_TYPE_VECTOR, int, PMPI_Type_vector>;

}  // namespace MPO

#endif
