/*
 * Instantiates the blocking send for the ready mode, around PMPI_Rsend.
 */
#include "mpo_Rsend.h"

namespace MPO {

template class MPO_BlockingSend<MPO_CALL_ID_RSEND, PMPI_Rsend>;

}  // namespace MPO
