// MPI_Scan.
#ifndef MPO_SCAN_H
#define MPO_SCAN_H

#include "MPO_Collective.h"

namespace MPO {

using MPO_Scan = MPO_Allreduction<MPO_CALL_ID_SCAN, PMPI_Scan>;
// Including files use the instantiation in mpo_Scan.cpp instead of making their own.
extern template class MPO_Allreduction<MPO_CALL_ID_SCAN, PMPI_Scan>;

}  // namespace MPO

#endif
