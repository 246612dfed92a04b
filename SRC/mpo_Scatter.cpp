#include "mpo_Scatter.h"

namespace MPO {

template <> int MPO_Scatter::checkPrerequisites2() {
    // The send side is significant at the root only.
    const RootRole role = rootRole(root);
    checkInPlace(sendbuf, "sendbuf", InPlace::Never, role == RootRole::IntraRoot);
    checkInPlace(recvbuf, "recvbuf", InPlace::AtRoot, true, role == RootRole::IntraRoot);
    if (isRoot(role)) {
        checkCount(sendcount, MSG_SENDCOUNT);
        checkDatatypeSendRecv(sendcount, sendtype, KIND_OF_COUNT_SEND, KIND_OF_COLLECTIVE_CALL_OTHER);
    }
    // In place, the root keeps its own block where it is and receives
    // nothing; the root of an intercommunicator receives nothing either.
    if (role == RootRole::Member || (role == RootRole::IntraRoot && !inPlace(recvbuf))) {
        checkCount(recvcount, MSG_RECVCOUNT);
        checkDatatypeSendRecv(recvcount, recvtype, KIND_OF_COUNT_RECV, KIND_OF_COLLECTIVE_CALL_OTHER);
    }
    checkRoot(root);
    return 0;
}

template class MPO_GatherScatter<MPO_CALL_ID_SCATTER, PMPI_Scatter>;

}  // namespace MPO
