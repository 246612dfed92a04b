// MPI_Bsend.
#ifndef MPO_BSEND_H
#define MPO_BSEND_H

#include "MPO_Blocking.h"

namespace MPO {

using MPO_Bsend = MPO_BlockingSend<MPO_CALL_ID_BSEND, PMPI_Bsend>;
// Must name the same template arguments as the instantiation in mpo_Bsend.cpp.
extern template class MPO_BlockingSend<MPO_CALL_ID_BSEND, PMPI_Bsend>;

}  // namespace MPO

#endif
