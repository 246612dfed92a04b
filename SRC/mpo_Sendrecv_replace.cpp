#include "mpo_Sendrecv_replace.h"

#include "MPO_BlockingSpan.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Sendrecv_replace::MPO_Sendrecv_replace() : MPO_Sendrecvs(-1, MPO_Datatype(), -2, -1, -2, -1, MPO_Comm()), buf(nullptr), status(nullptr) {}

MPO_Sendrecv_replace::MPO_Sendrecv_replace(void* buf, int count, MPO_Datatype datatype, int dest, int sendtag, int source, int recvtag, MPO_Comm comm, MPI_Status* status) : MPO_Sendrecvs(count, datatype, dest, sendtag, source, recvtag, comm), buf(buf), status(status) {}

std::ostream& MPO_Sendrecv_replace::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*buf";
    os << ", count = " << sendcount;
    os << ", datatype = " << sendtype;
    os << ", dest = " << dest;
    os << ", sendtag = " << sendtag;
    os << ", source = " << source;
    os << ", recvtag = " << recvtag;
    os << ", comm = " << comm;
    os << ", *status";
    return endEcho(os);
}

std::ostream& MPO_Sendrecv_replace::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, sendcount);
    serial::writeHandle(os, sendtype);
    serial::writeInt(os, dest);
    serial::writeInt(os, sendtag);
    serial::writeInt(os, source);
    serial::writeInt(os, recvtag);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Sendrecv_replace::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, sendcount) && serial::readHandle(is, sendtype) && serial::readInt(is, dest) && serial::readInt(is, sendtag) && serial::readInt(is, source) && serial::readInt(is, recvtag) && serial::readHandle(is, comm);
    return finishRestore(is);
}

int MPO_Sendrecv_replace::callNativeMPI() {
    checkPrerequisites();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    our_datatype_traces->findAndAddUsage(sendtype, getSourceLocation());
    return realBlockingCall(PMPI_Sendrecv_replace, buf, sendcount, sendtype, dest, sendtag, source, recvtag, comm, status);
}

}  // namespace MPO
