#include "mpo_Allgatherv.h"

#include "MPO_BlockingSpan.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Allgatherv::MPO_Allgatherv() : MPO_Collective(MPO_Comm()), sendbuf(nullptr), sendcount(-1), recvbuf(nullptr), recvcounts(nullptr), displs(nullptr) {}

MPO_Allgatherv::MPO_Allgatherv(const void* sendbuf, int sendcount, MPO_Datatype sendtype, void* recvbuf, const int* recvcounts, const int* displs, MPO_Datatype recvtype, MPO_Comm comm) : MPO_Collective(comm), sendbuf(sendbuf), sendcount(sendcount), sendtype(sendtype), recvbuf(recvbuf), recvcounts(recvcounts), displs(displs), recvtype(recvtype) {}

std::ostream& MPO_Allgatherv::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*sendbuf";
    os << ", sendcount = " << sendcount;
    os << ", sendtype = " << sendtype;
    os << ", *recvbuf";
    os << ", *recvcounts";
    os << ", *displs";
    os << ", recvtype = " << recvtype;
    os << ", comm = " << comm;
    return endEcho(os);
}

std::ostream& MPO_Allgatherv::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, sendcount);
    serial::writeHandle(os, sendtype);
    serial::writeHandle(os, recvtype);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Allgatherv::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, sendcount) && serial::readHandle(is, sendtype) && serial::readHandle(is, recvtype) && serial::readHandle(is, comm);
    return finishRestore(is);
}

int MPO_Allgatherv::callNativeMPI() {
    checkPrerequisites();
    checkPrerequisites2();
    MPO_Space::our_datatype_traces->findAndAddUsage(sendtype, getSourceLocation());
    MPO_Space::our_datatype_traces->findAndAddUsage(recvtype, getSourceLocation());
    MPO_Space::our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    if (refused) return checks::refuseArgument(comm);
    return realBlockingCall(PMPI_Allgatherv, sendbuf, sendcount, sendtype, recvbuf, recvcounts, displs, recvtype, comm);
}

// In place, each process's block already lies in the receive buffer at its
// displacement: the receive side is judged as ever, the send side not.
// This library reads the receive counts without testing for null.
int MPO_Allgatherv::checkPrerequisites2() {
    checkInPlace(sendbuf, "sendbuf", InPlace::Everywhere);
    checkInPlace(recvbuf, "recvbuf", InPlace::Never);
    checkArrayGiven(recvcounts, "recvcounts");
    checkArrayGiven(displs, "displs");
    if (!recvcounts) refused = true;
    checkCountArray(recvcounts, MSG_RECVCOUNT);
    checkDisplacementArrayOfReceiver();
    checkDatatypeOfReceiver();
    if (inPlace(sendbuf)) return 0;
    checkCount(sendcount, MSG_SENDCOUNT);
    checkDatatypeSendRecv(sendcount, sendtype, KIND_OF_COUNT_SEND, KIND_OF_COLLECTIVE_CALL_OTHER);
    return 0;
}

int MPO_Allgatherv::checkDisplacementArrayOfReceiver() {
    return analyseDisplacements(kGatherDisplacements, recvcounts, displs, recvtype, {checks::commHistory(comm, "comm"), checks::datatypeHistory(sendtype, "sendtype"), checks::datatypeHistory(recvtype, "recvtype")});
}

int MPO_Allgatherv::checkDatatypeOfReceiver() {
    static const checks::DetailTable details = {
        {ERR_DATATYPE_NULL, ": Recvtype is MPI_DATATYPE_NULL!"},
        {ERR_DATATYPE_NOT_VALID, ": Recvtype is not valid!"},
        {ERR_DATATYPE_NOT_COMMITTED, ": Recvtype is not committed!"},
    };
    return checkDatatypeReducedForm(recvtype, checks::ReducedRows(), details, {checks::commHistory(comm, "comm"), checks::datatypeHistory(sendtype, "sendtype"), checks::datatypeHistory(recvtype, "recvtype")});
}

}  // namespace MPO
