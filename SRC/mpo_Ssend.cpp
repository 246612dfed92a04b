/*
 * Instantiates the blocking send for the synchronous mode, around PMPI_Ssend.
 */
#include "mpo_Ssend.h"

namespace MPO {

template class MPO_BlockingSend<MPO_CALL_ID_SSEND, PMPI_Ssend>;

}  // namespace MPO
