/*
 * Instantiates the indexed template with int displacements, once for all includers.
 */
#include "mpo_Type_indexed.h"

namespace MPO {

template class MPO_TypeIndexed<MPO_CALL_ID_TYPE_INDEXED, const int, const int, PMPI_Type_indexed>;

}  // namespace MPO
