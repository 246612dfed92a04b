/*
 * Checks a combined send and receive, records its use of both datatypes and of the communicator,
 * and runs PMPI_Sendrecv as a blocking call. The inherited checkPrerequisites comes first;
 * checkPrerequisites2 then adds the receive count and the receive datatype. Findings of these two
 * go through emitReceive, so that they carry the same three histories.
 */
#include "mpo_Sendrecv.h"

#include "MPO_BlockingSpan.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"

namespace MPO {

// The histories are appended to text, so the finding's own words must already be in it.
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
    return pt2pt::checkCount(*this, recvcount, name, pt2pt::kCountTexts,
                             [this](MPO_MSG_TYPE type, TEPLAX_ERR_CODES code, std::stringstream& text) {
                                 // Lets the shared count check report with the histories of this
                                 // call.
                                 return emitReceive(type, code, text);
                             });
}

// The receive side is not judged against the interface mode: only a null,
// unknown or uncommitted datatype is reported.
int MPO_Sendrecv::checkDatatypeOfReceiver() {
    // Default rows yield just three codes, which is why the last branch of detail can stand for
    // uncommitted without a test. Switching on a further row would need a text of its own, or its
    // finding would be worded as uncommitted.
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
    return realBlockingCall(PMPI_Sendrecv, sendbuf, sendcount, sendtype, dest, sendtag, recvbuf, recvcount, recvtype,
                            source, recvtag, comm, status);
}

}  // namespace MPO
