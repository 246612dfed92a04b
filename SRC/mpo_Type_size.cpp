/*
 * Instantiates the query template once, here with an int result.
 */
#include "mpo_Type_size.h"

namespace MPO {

template class MPO_TypeQuery<MPO_CALL_ID_TYPE_SIZE, int, PMPI_Type_size>;

}  // namespace MPO
