/*
 * Compiles the template instance that the header declares as extern.
 */
#include "mpo_Get_elements.h"

namespace MPO {

template class MPO_ElementCount<MPO_CALL_ID_GET_ELEMENTS, PMPI_Get_elements>;

}  // namespace MPO
