/*
 * Instantiates the scan from the all-reduction template, around PMPI_Scan.
 */
#include "mpo_Scan.h"

namespace MPO {

template class MPO_Allreduction<MPO_CALL_ID_SCAN, PMPI_Scan>;

}  // namespace MPO
