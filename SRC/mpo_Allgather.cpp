#include "mpo_Allgather.h"

#include "MPO_BlockingSpan.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Allgather::MPO_Allgather() : MPO_Collective(MPO_Comm()), sendbuf(nullptr), sendcount(-1), recvbuf(nullptr), recvcount(-1) {}

MPO_Allgather::MPO_Allgather(const void* sendbuf, int sendcount, MPO_Datatype sendtype, void* recvbuf, int recvcount, MPO_Datatype recvtype, MPO_Comm comm) : MPO_Collective(comm), sendbuf(sendbuf), sendcount(sendcount), sendtype(sendtype), recvbuf(recvbuf), recvcount(recvcount), recvtype(recvtype) {}

std::ostream& MPO_Allgather::debugout(std::ostream& os) const {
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

std::ostream& MPO_Allgather::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, sendcount);
    serial::writeHandle(os, sendtype);
    serial::writeInt(os, recvcount);
    serial::writeHandle(os, recvtype);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Allgather::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, sendcount) && serial::readHandle(is, sendtype) && serial::readInt(is, recvcount) && serial::readHandle(is, recvtype) && serial::readHandle(is, comm);
    return finishRestore(is);
}

int MPO_Allgather::callNativeMPI() {
    checkPrerequisites();
    checkPrerequisites2();
    MPO_Space::our_datatype_traces->findAndAddUsage(sendtype, getSourceLocation());
    MPO_Space::our_datatype_traces->findAndAddUsage(recvtype, getSourceLocation());
    MPO_Space::our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    if (refused) return checks::refuseArgument(comm);
    return realBlockingCall(PMPI_Allgather, sendbuf, sendcount, sendtype, recvbuf, recvcount, recvtype, comm);
}

// In place, each process's contribution is already in the receive buffer.
int MPO_Allgather::checkPrerequisites2() {
    checkInPlace(sendbuf, "sendbuf", InPlace::Everywhere);
    checkInPlace(recvbuf, "recvbuf", InPlace::Never);
    const bool sendSide = !inPlace(sendbuf);
    if (sendSide) checkCount(sendcount, MSG_SENDCOUNT);
    checkCount(recvcount, MSG_RECVCOUNT);
    if (sendSide) checkDatatypeSendRecv(sendcount, sendtype, KIND_OF_COUNT_SEND, KIND_OF_COLLECTIVE_CALL_OTHER);
    checkDatatypeSendRecv(recvcount, recvtype, KIND_OF_COUNT_RECV, KIND_OF_COLLECTIVE_CALL_OTHER);
    return 0;
}

}  // namespace MPO
