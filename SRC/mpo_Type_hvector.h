// MPI_Type_hvector: as MPI_Type_vector with a byte stride, 8 bytes on the wire.
#ifndef MPO_TYPE_HVECTOR_H
#define MPO_TYPE_HVECTOR_H

#include "MPO_Typeconstructors.h"

namespace MPO {

using MPO_Type_hvector = MPO_TypeVector<MPO_CALL_ID_TYPE_HVECTOR, MPI_Aint, PMPI_Type_hvector>;
extern template class MPO_TypeVector<MPO_CALL_ID_TYPE_HVECTOR, MPI_Aint, PMPI_Type_hvector>;

}  // namespace MPO

#endif
