// MPI_Rsend.
#ifndef MPO_RSEND_H
#define MPO_RSEND_H

#include "MPO_Blocking.h"

namespace MPO {

using MPO_Rsend = MPO_BlockingSend<MPO_CALL_ID_RSEND, PMPI_Rsend>;
// Including files use the instantiation in mpo_Rsend.cpp instead of making their own.
extern template class MPO_BlockingSend<MPO_CALL_ID_RSEND, PMPI_Rsend>;

}  // namespace MPO

#endif
