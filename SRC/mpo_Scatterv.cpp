#include "mpo_Scatterv.h"

#include "MPO_BlockingSpan.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Scatterv::MPO_Scatterv() : MPO_Collective(MPO_Comm()), sendbuf(nullptr), sendcounts(nullptr), displs(nullptr), recvbuf(nullptr), recvcount(-1), root(-2) {}

MPO_Scatterv::MPO_Scatterv(const void* sendbuf, const int* sendcounts, const int* displs, MPO_Datatype sendtype, void* recvbuf, int recvcount, MPO_Datatype recvtype, int root, MPO_Comm comm) : MPO_Collective(comm), sendbuf(sendbuf), sendcounts(sendcounts), displs(displs), sendtype(sendtype), recvbuf(recvbuf), recvcount(recvcount), recvtype(recvtype), root(root) {}

std::ostream& MPO_Scatterv::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*sendbuf";
    os << ", *sendcounts";
    os << ", *displs";
    os << ", sendtype = " << sendtype;
    os << ", *recvbuf";
    os << ", recvcount = " << recvcount;
    os << ", recvtype = " << recvtype;
    os << ", root = " << root;
    os << ", comm = " << comm;
    return endEcho(os);
}

std::ostream& MPO_Scatterv::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, sendtype);
    serial::writeInt(os, recvcount);
    serial::writeHandle(os, recvtype);
    serial::writeInt(os, root);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Scatterv::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, sendtype) && serial::readInt(is, recvcount) && serial::readHandle(is, recvtype) && serial::readInt(is, root) && serial::readHandle(is, comm);
    return finishRestore(is);
}

int MPO_Scatterv::callNativeMPI() {
    checkPrerequisites();
    checkPrerequisites2();
    MPO_Space::our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    MPO_Space::our_datatype_traces->findAndAddUsage(sendtype, getSourceLocation());
    MPO_Space::our_datatype_traces->findAndAddUsage(recvtype, getSourceLocation());
    if (refused) return checks::refuseArgument(comm);
    return realBlockingCall(PMPI_Scatterv, sendbuf, sendcounts, displs, sendtype, recvbuf, recvcount, recvtype, root, comm);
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
        checkArrayGiven(sendcounts, "sendcounts");
        checkArrayGiven(displs, "displs");
        checkDisplacementArrayOfSender();
        checkDatatypeArrayOfSender();
    }
    // In place, the root keeps its own block where it is and receives nothing.
    const bool receives = role == RootRole::Member || (role == RootRole::IntraRoot && !inPlace(recvbuf));
    if (receives) checkCount(recvcount, MSG_RECVCOUNT);
    if (atRoot) checkCountArray(sendcounts, MSG_SENDCOUNT);
    if (receives) checkDatatypeSendRecv(recvcount, recvtype, KIND_OF_COUNT_RECV, KIND_OF_COLLECTIVE_CALL_OTHER);
    checkRoot(root);
    return 0;
}

int MPO_Scatterv::checkDisplacementArrayOfSender() {
    return analyseDisplacements(kScatterDisplacements, sendcounts, displs, sendtype, {checks::datatypeHistory(sendtype, "sendtype"), checks::datatypeHistory(recvtype, "recvtype"), checks::commHistory(comm, "comm")});
}

int MPO_Scatterv::checkDatatypeArrayOfSender() {
    static const checks::DetailTable details = {
        {ERR_DATATYPE_NULL, ": Sendtype is MPI_DATATYPE_NULL!"},
        {ERR_DATATYPE_NOT_VALID, ": Sendtype is not valid!"},
        {ERR_DATATYPE_NOT_COMMITTED, ": Sendtype is not committed!"},
    };
    return checkDatatypeReducedForm(sendtype, checks::ReducedRows(), details, {checks::datatypeHistory(sendtype, "sendtype"), checks::datatypeHistory(recvtype, "recvtype"), checks::commHistory(comm, "comm")});
}

}  // namespace MPO
