// MPI_Ssend.
#ifndef MPO_SSEND_H
#define MPO_SSEND_H

#include "MPO_Blocking.h"

namespace MPO {

using MPO_Ssend = MPO_BlockingSend<MPO_CALL_ID_SSEND, PMPI_Ssend>;
// Including files use the instantiation in mpo_Ssend.cpp instead of making their own.
extern template class MPO_BlockingSend<MPO_CALL_ID_SSEND, PMPI_Ssend>;

}  // namespace MPO

#endif
