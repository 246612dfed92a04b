/*
 * Instantiates the vector template with an int stride, once for all includers.
 */
#include "mpo_Type_vector.h"

namespace MPO {

template class MPO_TypeVector<MPO_CALL_ID_TYPE_VECTOR, int, PMPI_Type_vector>;

}  // namespace MPO
