#include "mpo_Gather.h"

namespace MPO {

template <> int MPO_Gather::checkPrerequisites2() {
    const RootRole role = rootRole(root);
    const bool atRoot = isRoot(role);
    checkInPlace(sendbuf, "sendbuf", InPlace::AtRoot, true, role == RootRole::IntraRoot);
    checkInPlace(recvbuf, "recvbuf", InPlace::Never, role == RootRole::IntraRoot);
    // In place, the root's own block is already in the receive buffer; the
    // root of an intercommunicator sends nothing.
    if (role == RootRole::Member || (role == RootRole::IntraRoot && !inPlace(sendbuf))) {
        checkCount(sendcount, MSG_SENDCOUNT);
        checkDatatypeSendRecv(sendcount, sendtype, KIND_OF_COUNT_SEND, KIND_OF_COLLECTIVE_CALL_OTHER);
    }
    checkRoot(root);
    // The receive side is significant at the root only.
    if (atRoot) {
        checkCount(recvcount, MSG_RECVCOUNT);
        checkDatatypeSendRecv(recvcount, recvtype, KIND_OF_COUNT_RECV, KIND_OF_COLLECTIVE_CALL_OTHER);
    }
    return 0;
}

template class MPO_GatherScatter<MPO_CALL_ID_GATHER, PMPI_Gather>;

}  // namespace MPO
