#include "mpo_Alltoall.h"

namespace MPO {

int MPO_Alltoall::callNativeMPI() {
    return checkThenCall(PMPI_Alltoall, sendbuf, sendcount, sendtype, recvbuf, recvcount, recvtype, comm);
}

// In place, the data sent comes from the receive buffer, with the receive
// count and type.
int MPO_Alltoall::checkPrerequisites2() {
    checkBothSides();
    if (!inPlace(sendbuf)) checkCountsAreEqual();
    return 0;
}

// Only the counts are compared, not what the two datatypes hold.
int MPO_Alltoall::checkCountsAreEqual() {
    if (recvcount == sendcount || !checks::gateOpen(MPO_MSG_TYPE_WARNING)) return 0;
    return checks::reportFinding(*this, MPO_MSG_TYPE_WARNING, WARN_COUNTS_NOT_EQUAL,
                                 ": Send- and recvcount are NOT equal!", typeHistories());
}

}  // namespace MPO
