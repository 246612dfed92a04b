// MPI_Send.
#ifndef MPO_SEND_H
#define MPO_SEND_H

#include "MPO_Blocking.h"

namespace MPO {

using MPO_Send = MPO_BlockingSend<MPO_CALL_ID_SEND, PMPI_Send>;
// Including files use the instantiation in mpo_Send.cpp instead of making their own.
extern template class MPO_BlockingSend<MPO_CALL_ID_SEND, PMPI_Send>;

}  // namespace MPO

#endif
