#include "mpo_Gatherv.h"

#include "MPO_BlockingSpan.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Gatherv::MPO_Gatherv() : MPO_Collective(MPO_Comm()), sendbuf(nullptr), sendcount(-1), recvbuf(nullptr), recvcounts(nullptr), displs(nullptr), root(-2) {}

MPO_Gatherv::MPO_Gatherv(const void* sendbuf, int sendcount, MPO_Datatype sendtype, void* recvbuf, const int* recvcounts, const int* displs, MPO_Datatype recvtype, int root, MPO_Comm comm) : MPO_Collective(comm), sendbuf(sendbuf), sendcount(sendcount), sendtype(sendtype), recvbuf(recvbuf), recvcounts(recvcounts), displs(displs), recvtype(recvtype), root(root) {}

std::ostream& MPO_Gatherv::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*sendbuf";
    os << ", sendcount = " << sendcount;
    os << ", sendtype = " << sendtype;
    os << ", *recvbuf";
    os << ", *recvcounts";
    os << ", *displs";
    os << ", recvtype = " << recvtype;
    os << ", root = " << root;
    os << ", comm = " << comm;
    return endEcho(os);
}

std::ostream& MPO_Gatherv::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, sendcount);
    serial::writeHandle(os, sendtype);
    serial::writeHandle(os, recvtype);
    serial::writeInt(os, root);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Gatherv::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, sendcount) && serial::readHandle(is, sendtype) && serial::readHandle(is, recvtype) && serial::readInt(is, root) && serial::readHandle(is, comm);
    return finishRestore(is);
}

int MPO_Gatherv::callNativeMPI() {
    checkPrerequisites();
    checkPrerequisites2();
    MPO_Space::our_datatype_traces->findAndAddUsage(sendtype, getSourceLocation());
    MPO_Space::our_datatype_traces->findAndAddUsage(recvtype, getSourceLocation());
    MPO_Space::our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    if (refused) return checks::refuseArgument(comm);
    return realBlockingCall(PMPI_Gatherv, sendbuf, sendcount, sendtype, recvbuf, recvcounts, displs, recvtype, root, comm);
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
        checkArrayGiven(displs, "displs");
        checkCountArray(recvcounts, MSG_RECVCOUNT);
        checkDatatypeOfReceiver();
    }
    checkDisplacementArrayOfRoot();
    if (role == RootRole::Member || (role == RootRole::IntraRoot && !inPlace(sendbuf))) {
        checkCount(sendcount, MSG_SENDCOUNT);
        checkDatatypeSendRecv(sendcount, sendtype, KIND_OF_COUNT_SEND, KIND_OF_COLLECTIVE_CALL_OTHER);
    }
    checkRoot(root);
    return 0;
}

int MPO_Gatherv::checkDatatypeOfReceiver() {
    static const checks::DetailTable details = {
        {ERR_DATATYPE_NULL, ": recvtype is MPI_DATATYPE_NULL!"},
        {ERR_DATATYPE_NOT_VALID, ": recvtype is not valid!"},
        {ERR_DATATYPE_NOT_COMMITTED, ": recvtype is not committed!"},
    };
    return checkDatatypeReducedForm(recvtype, checks::ReducedRows(), details, {checks::commHistory(comm, "comm"), checks::datatypeHistory(sendtype, "sendtype"), checks::datatypeHistory(recvtype, "recvtype")});
}

int MPO_Gatherv::checkDisplacementArrayOfRoot() {
    if (!isRoot(rootRole(root))) return 0;
    return analyseDisplacements(kGatherDisplacements, recvcounts, displs, recvtype, {checks::commHistory(comm, "comm"), checks::datatypeHistory(sendtype, "sendtype"), checks::datatypeHistory(recvtype, "recvtype")});
}

}  // namespace MPO
