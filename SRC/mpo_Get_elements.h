// MPI_Get_elements.
#ifndef MPO_GET_ELEMENTS_H
#define MPO_GET_ELEMENTS_H

#include "MPO_Elementcounts.h"

namespace MPO {

using MPO_Get_elements = MPO_ElementCount<MPO_CALL_ID_GET_ELEMENTS, PMPI_Get_elements>;
// Differs from MPO_Get_count only in call id and real function; the source file holds the
// instance.
extern template class MPO_ElementCount<MPO_CALL_ID_GET_ELEMENTS, PMPI_Get_elements>;

}  // namespace MPO

#endif
