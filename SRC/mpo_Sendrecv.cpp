#include "mpo_Sendrecv.h"

#include "MPO_BlockingSpan.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

namespace {
const pt2pt::CountTexts kRecvCount = {" less than 0 !", " = 0!"};
}  // namespace

MPO_Sendrecv::MPO_Sendrecv() : MPO_Sendrecvs(-1, MPO_Datatype(), -2, -1, -2, -1, MPO_Comm()), sendbuf(nullptr), recvbuf(nullptr), recvcount(-1), status(nullptr) {}

MPO_Sendrecv::MPO_Sendrecv(const void* sendbuf, int sendcount, MPO_Datatype sendtype, int dest, int sendtag, void* recvbuf, int recvcount, MPO_Datatype recvtype, int source, int recvtag, MPO_Comm comm, MPI_Status* status) : MPO_Sendrecvs(sendcount, sendtype, dest, sendtag, source, recvtag, comm), sendbuf(sendbuf), recvbuf(recvbuf), recvcount(recvcount), recvtype(recvtype), status(status) {}

std::ostream& MPO_Sendrecv::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*sendbuf";
    os << ", sendcount = " << sendcount;
    os << ", sendtype = " << sendtype;
    os << ", dest = " << dest;
    os << ", sendtag = " << sendtag;
    os << ", *recvbuf";
    os << ", recvcount = " << recvcount;
    os << ", recvtype = " << recvtype;
    os << ", source = " << source;
    os << ", recvtag = " << recvtag;
    os << ", comm = " << comm;
    os << ", *status";
    return endEcho(os);
}

std::ostream& MPO_Sendrecv::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, sendcount);
    serial::writeHandle(os, sendtype);
    serial::writeInt(os, dest);
    serial::writeInt(os, sendtag);
    serial::writeInt(os, recvcount);
    serial::writeHandle(os, recvtype);
    serial::writeInt(os, source);
    serial::writeInt(os, recvtag);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Sendrecv::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, sendcount) && serial::readHandle(is, sendtype) && serial::readInt(is, dest) && serial::readInt(is, sendtag) && serial::readInt(is, recvcount) && serial::readHandle(is, recvtype) && serial::readInt(is, source) && serial::readInt(is, recvtag) && serial::readHandle(is, comm);
    return finishRestore(is);
}

int MPO_Sendrecv::emitReceive(MPO_MSG_TYPE type, TEPLAX_ERR_CODES code, std::stringstream& text) {
    our_datatype_traces->findAndPrintTraceNamed(sendtype, text, "sendtype");
    our_datatype_traces->findAndPrintTraceNamed(recvtype, text, "recvtype");
    our_comm_traces->findAndPrintTraceNamed(comm, text, "comm");
    return checks::report(*this, type, code, text);
}

int MPO_Sendrecv::checkPrerequisites2() {
    checkCountOfReceiver(MSG_RECVCOUNT);
    checkDatatypeOfReceiver();
    return 0;
}

int MPO_Sendrecv::checkCountOfReceiver(std::string name) {
    return pt2pt::checkCount(*this, recvcount, name, kRecvCount,
                             [this](MPO_MSG_TYPE type, TEPLAX_ERR_CODES code, std::stringstream& text) {
                                 return emitReceive(type, code, text);
                             });
}

// The receive side is not judged against the interface mode: only a null,
// unknown or uncommitted datatype is reported.
int MPO_Sendrecv::checkDatatypeOfReceiver() {
    const checks::Verdict v = checks::judgeDatatypeReduced(recvtype, checks::ReducedRows());
    if (!v) return 0;
    const char* detail = v.code == ERR_DATATYPE_NULL       ? ": recvtype is MPI_DATATYPE_NULL!"
                         : v.code == ERR_DATATYPE_NOT_VALID ? ": recvtype is not valid!"
                                                            : ": recvtype is not committed!";
    std::stringstream text;
    text << checks::labelOf(v.type) << getCallname() << detail << "\n";
    emitReceive(v.type, v.code, text);
    return 0;
}

int MPO_Sendrecv::callNativeMPI() {
    checkPrerequisites();
    checkPrerequisites2();
    our_datatype_traces->findAndAddUsage(sendtype, getSourceLocation());
    our_datatype_traces->findAndAddUsage(recvtype, getSourceLocation());
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return realBlockingCall(PMPI_Sendrecv, sendbuf, sendcount, sendtype, dest, sendtag, recvbuf, recvcount, recvtype, source, recvtag, comm, status);
}

}  // namespace MPO
