#include "mpo_Alltoall.h"

#include "MPO_BlockingSpan.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Alltoall::MPO_Alltoall() : MPO_Collective(MPO_Comm()), sendbuf(nullptr), sendcount(-1), recvbuf(nullptr), recvcount(-1) {}

MPO_Alltoall::MPO_Alltoall(const void* sendbuf, int sendcount, MPO_Datatype sendtype, void* recvbuf, int recvcount, MPO_Datatype recvtype, MPO_Comm comm) : MPO_Collective(comm), sendbuf(sendbuf), sendcount(sendcount), sendtype(sendtype), recvbuf(recvbuf), recvcount(recvcount), recvtype(recvtype) {}

std::ostream& MPO_Alltoall::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*sendbuf";
    os << ", sendcount = " << sendcount;
    os << ", sendtype = " << sendtype;
    os << ", *recvbuf";
    os << ", recvcount = " << recvcount;
    os << ", recvtype = " << recvtype;
    os << ", comm = " << comm;
    return endEcho(os);
}

std::ostream& MPO_Alltoall::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, sendcount);
    serial::writeHandle(os, sendtype);
    serial::writeInt(os, recvcount);
    serial::writeHandle(os, recvtype);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Alltoall::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, sendcount) && serial::readHandle(is, sendtype) && serial::readInt(is, recvcount) && serial::readHandle(is, recvtype) && serial::readHandle(is, comm);
    return finishRestore(is);
}

int MPO_Alltoall::callNativeMPI() {
    checkPrerequisites();
    checkPrerequisites2();
    MPO_Space::our_datatype_traces->findAndAddUsage(sendtype, getSourceLocation());
    MPO_Space::our_datatype_traces->findAndAddUsage(recvtype, getSourceLocation());
    MPO_Space::our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    if (refused) return checks::refuseArgument(comm);
    return realBlockingCall(PMPI_Alltoall, sendbuf, sendcount, sendtype, recvbuf, recvcount, recvtype, comm);
}

// In place, the data sent comes from the receive buffer, with the receive
// count and type.
int MPO_Alltoall::checkPrerequisites2() {
    checkInPlace(sendbuf, "sendbuf", InPlace::Everywhere);
    checkInPlace(recvbuf, "recvbuf", InPlace::Never);
    const bool sendSide = !inPlace(sendbuf);
    if (sendSide) checkCount(sendcount, MSG_SENDCOUNT);
    checkCount(recvcount, MSG_RECVCOUNT);
    if (sendSide) checkDatatypeSendRecv(sendcount, sendtype, KIND_OF_COUNT_SEND, KIND_OF_COLLECTIVE_CALL_OTHER);
    checkDatatypeSendRecv(recvcount, recvtype, KIND_OF_COUNT_RECV, KIND_OF_COLLECTIVE_CALL_OTHER);
    if (sendSide) checkCountsAreEqual();
    return 0;
}

// Only the counts are compared, not what the two datatypes hold.
int MPO_Alltoall::checkCountsAreEqual() {
    if (recvcount == sendcount || !checks::gateOpen(MPO_MSG_TYPE_WARNING)) return 0;
    return checks::reportFinding(*this, MPO_MSG_TYPE_WARNING, WARN_COUNTS_NOT_EQUAL, ": Send- and recvcount are NOT equal!",
                                 {checks::commHistory(comm, "comm"), checks::datatypeHistory(sendtype, "sendtype"),
                                  checks::datatypeHistory(recvtype, "recvtype")});
}

}  // namespace MPO
