#include "mpo_Alltoall.h"

namespace MPO {

// In place, the data sent comes from the receive buffer, with the receive
// count and type.  Only the counts are compared, not what the two datatypes
// hold.
template <> int MPO_Alltoall::checkPrerequisites2() {
    checkBothSides();
    if (inPlace(sendbuf) || recvcount == sendcount || !checks::gateOpen(MPO_MSG_TYPE_WARNING)) return 0;
    checks::reportFinding(*this, MPO_MSG_TYPE_WARNING, WARN_COUNTS_NOT_EQUAL, ": Send- and recvcount are NOT equal!",
                          typeHistories());
    return 0;
}

template class MPO_AllgatherAlltoall<MPO_CALL_ID_ALLTOALL, PMPI_Alltoall>;

}  // namespace MPO
