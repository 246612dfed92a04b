#include "mpo_Allgatherv.h"

namespace MPO {

int MPO_Allgatherv::callNativeMPI() {
    return checkThenCall(PMPI_Allgatherv, sendbuf, sendcount, sendtype, recvbuf, recvcounts, rdispls, recvtype, comm);
}

// In place, each process's block already lies in the receive buffer at its
// displacement: the receive side is judged as ever, the send side not.
// This library reads the receive counts without testing for null.
int MPO_Allgatherv::checkPrerequisites2() {
    checkInPlace(sendbuf, "sendbuf", InPlace::Everywhere);
    checkInPlace(recvbuf, "recvbuf", InPlace::Never);
    checkArrayGiven(recvcounts, "recvcounts");
    checkArrayGiven(rdispls, "displs");
    if (!recvcounts) refused = true;
    checkCountArray(recvcounts, MSG_RECVCOUNT);
    const checks::Histories histories = typeHistories();
    analyseDisplacements(kGatherDisplacements, recvcounts, rdispls, recvtype, histories);
    static const checks::DetailTable recvtypeDetails = vectorTypeDetails(": Recvtype");
    checkVectorType(recvtype, recvtypeDetails, histories);
    if (inPlace(sendbuf)) return 0;
    checkCount(sendcount, MSG_SENDCOUNT);
    checkDatatypeSendRecv(sendcount, sendtype, KIND_OF_COUNT_SEND, KIND_OF_COLLECTIVE_CALL_OTHER);
    return 0;
}

}  // namespace MPO
