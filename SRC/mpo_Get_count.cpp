/*
 * Compiles the template instance that the header declares as extern.
 */
#include "mpo_Get_count.h"

namespace MPO {

template class MPO_ElementCount<MPO_CALL_ID_GET_COUNT, PMPI_Get_count>;

}  // namespace MPO
