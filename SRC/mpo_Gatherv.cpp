#include "mpo_Gatherv.h"

namespace MPO {

int MPO_Gatherv::callNativeMPI() {
    return checkThenCall(PMPI_Gatherv, sendbuf, sendcount, sendtype, recvbuf, recvcounts, rdispls, recvtype, root,
                         comm);
}

// The receive side (counts, displacements, type) is significant at the
// root only; elsewhere it is neither read nor judged.
// In place, the root's own block already lies in the receive buffer at its
// displacement, and its send count and type are ignored.
// The root of an intercommunicator sends nothing; its counts and
// displacements have one entry per process of the remote group.
int MPO_Gatherv::checkPrerequisites2() {
    const RootRole role = rootRole(root);
    checkInPlace(sendbuf, "sendbuf", InPlace::AtRoot, true, role == RootRole::IntraRoot);
    checkInPlace(recvbuf, "recvbuf", InPlace::Never, role == RootRole::IntraRoot);
    if (isRoot(role)) {
        checkArrayGiven(recvcounts, "recvcounts");
        checkArrayGiven(rdispls, "displs");
        checkCountArray(recvcounts, MSG_RECVCOUNT);
        static const checks::DetailTable recvtypeDetails = vectorTypeDetails(": recvtype");
        const checks::Histories histories = typeHistories();
        checkVectorType(recvtype, recvtypeDetails, histories);
        analyseDisplacements(kGatherDisplacements, recvcounts, rdispls, recvtype, histories);
    }
    if (role == RootRole::Member || (role == RootRole::IntraRoot && !inPlace(sendbuf))) {
        checkCount(sendcount, MSG_SENDCOUNT);
        checkDatatypeSendRecv(sendcount, sendtype, KIND_OF_COUNT_SEND, KIND_OF_COLLECTIVE_CALL_OTHER);
    }
    checkRoot(root);
    return 0;
}

}  // namespace MPO
