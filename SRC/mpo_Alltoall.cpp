#include "mpo_Alltoall.h"

namespace MPO {

// In place, the data sent comes from the receive buffer, with the receive
// count and type.  Only the counts are compared, not what the two datatypes
// hold.  On an intercommunicator a process sends to the other group and
// receives from it: its own two counts need not match, the other group's
// counts match them, which one process cannot see.
template <> int MPO_Alltoall::checkPrerequisites2() {
    checkBothSides();
    if (inPlace(sendbuf) || recvcount == sendcount || !checks::gateOpen(MPO_MSG_TYPE_WARNING) || commIsInter())
        return 0;
    checks::reportFinding(*this, MPO_MSG_TYPE_WARNING, WARN_COUNTS_NOT_EQUAL, ": Send- and recvcount are NOT equal!",
                          typeHistories());
    return 0;
}

template class MPO_AllgatherAlltoall<MPO_CALL_ID_ALLTOALL, PMPI_Alltoall>;

}  // namespace MPO
