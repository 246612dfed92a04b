#include "mpo_Scatter.h"

#include "MPO_BlockingSpan.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Scatter::MPO_Scatter() : MPO_Collective(MPO_Comm()), sendbuf(nullptr), sendcount(-1), recvbuf(nullptr), recvcount(-1), root(-2) {}

MPO_Scatter::MPO_Scatter(const void* sendbuf, int sendcount, MPO_Datatype sendtype, void* recvbuf, int recvcount, MPO_Datatype recvtype, int root, MPO_Comm comm) : MPO_Collective(comm), sendbuf(sendbuf), sendcount(sendcount), sendtype(sendtype), recvbuf(recvbuf), recvcount(recvcount), recvtype(recvtype), root(root) {}

std::ostream& MPO_Scatter::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*sendbuf";
    os << ", sendcount = " << sendcount;
    os << ", sendtype = " << sendtype;
    os << ", *recvbuf";
    os << ", recvcount = " << recvcount;
    os << ", recvtype = " << recvtype;
    os << ", root = " << root;
    os << ", comm = " << comm;
    return endEcho(os);
}

std::ostream& MPO_Scatter::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, sendcount);
    serial::writeHandle(os, sendtype);
    serial::writeInt(os, recvcount);
    serial::writeHandle(os, recvtype);
    serial::writeInt(os, root);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Scatter::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, sendcount) && serial::readHandle(is, sendtype) && serial::readInt(is, recvcount) && serial::readHandle(is, recvtype) && serial::readInt(is, root) && serial::readHandle(is, comm);
    return finishRestore(is);
}

int MPO_Scatter::callNativeMPI() {
    checkPrerequisites();
    checkPrerequisites2();
    MPO_Space::our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    MPO_Space::our_datatype_traces->findAndAddUsage(sendtype, getSourceLocation());
    MPO_Space::our_datatype_traces->findAndAddUsage(recvtype, getSourceLocation());
    if (refused) return checks::refuseArgument(comm);
    return realBlockingCall(PMPI_Scatter, sendbuf, sendcount, sendtype, recvbuf, recvcount, recvtype, root, comm);
}

int MPO_Scatter::checkPrerequisites2() {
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

}  // namespace MPO
