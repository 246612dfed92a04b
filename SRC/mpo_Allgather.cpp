#include "mpo_Allgather.h"

namespace MPO {

// In place, each process's contribution is already in the receive buffer.
template <> int MPO_Allgather::checkPrerequisites2() { return checkBothSides(); }

template class MPO_AllgatherAlltoall<MPO_CALL_ID_ALLGATHER, PMPI_Allgather>;

}  // namespace MPO
