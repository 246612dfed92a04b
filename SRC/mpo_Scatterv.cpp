#include "mpo_Scatterv.h"

namespace MPO {

int MPO_Scatterv::callNativeMPI() {
    return checkThenCall(PMPI_Scatterv, sendbuf, sendcounts, sdispls, sendtype, recvbuf, recvcount, recvtype, root,
                         comm);
}

// The send side is significant at the root only; on an intercommunicator
// its counts and displacements have one entry per process of the remote
// group, and the root receives nothing.
int MPO_Scatterv::checkPrerequisites2() {
    const RootRole role = rootRole(root);
    const bool atRoot = isRoot(role);
    checkInPlace(sendbuf, "sendbuf", InPlace::Never, role == RootRole::IntraRoot);
    checkInPlace(recvbuf, "recvbuf", InPlace::AtRoot, true, role == RootRole::IntraRoot);
    if (atRoot) {
        const checks::Histories histories = {checks::datatypeHistory(sendtype, "sendtype"),
                                             checks::datatypeHistory(recvtype, "recvtype"),
                                             checks::commHistory(comm, "comm")};
        checkArrayGiven(sendcounts, "sendcounts");
        checkArrayGiven(sdispls, "displs");
        analyseDisplacements(kScatterDisplacements, sendcounts, sdispls, sendtype, histories);
        static const checks::DetailTable sendtypeDetails = vectorTypeDetails(": Sendtype");
        checkVectorType(sendtype, sendtypeDetails, histories);
    }
    // In place, the root keeps its own block where it is and receives nothing.
    const bool receives = role == RootRole::Member || (role == RootRole::IntraRoot && !inPlace(recvbuf));
    if (receives) checkCount(recvcount, MSG_RECVCOUNT);
    if (atRoot) checkCountArray(sendcounts, MSG_SENDCOUNT);
    if (receives) checkDatatypeSendRecv(recvcount, recvtype, KIND_OF_COUNT_RECV, KIND_OF_COLLECTIVE_CALL_OTHER);
    checkRoot(root);
    return 0;
}

}  // namespace MPO
