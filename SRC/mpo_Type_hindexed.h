// MPI_Type_hindexed: as MPI_Type_indexed with byte displacements.
#ifndef MPO_TYPE_HINDEXED_H
#define MPO_TYPE_HINDEXED_H

#include "MPO_Typeconstructors.h"

namespace MPO {

using MPO_Type_hindexed = MPO_TypeIndexed<MPO_CALL_ID_TYPE_HINDEXED, int, MPI_Aint, PMPI_Type_hindexed>;
extern template class MPO_TypeIndexed<MPO_CALL_ID_TYPE_HINDEXED, int, MPI_Aint, PMPI_Type_hindexed>;

}  // namespace MPO

#endif
