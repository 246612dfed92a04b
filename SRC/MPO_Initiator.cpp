/*
 * Checks the message arguments of the calls that start a request, enters the request they made,
 * and reports requests whose handle was overwritten while still live. Most checks go to the shared
 * pt2pt functions, and their findings come back through emit, which adds the histories.
 * checkPrerequisites has to run before the real call and enterRequest after it, because
 * enterRequest compares the new handle with the one saved in before. The requests found lost this
 * way are turned into findings by lostFinding, which serves both the log at the end and the
 * notices sent to the debug server.
 */
#include "MPO_Initiator.h"

#include <cstdint>

#include "MPO_LogFile.h"
#include "MPO_LostRequestNotice.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo-messenger.h"
#include "mpo_MsgObject.h"
#include "mpo_String.h"
#include "mpo_interface.h"

namespace MPO {

// The check has already written its own words into text; the histories are appended behind them,
// so text must not be reported before both are in.
int MPO_Initiator::emit(MPO_MSG_TYPE type, TEPLAX_ERR_CODES code, std::stringstream& text) {
    our_comm_traces->findAndPrintTraceNamed(comm, text, "comm");
    our_datatype_traces->findAndPrintTraceNamed(datatype, text, "datatype");
    return checks::report(*this, type, code, text);
}

// The return type is deduced, so this definition has to stand above its first use. The lambda
// holds this and must not outlive the call object.
auto MPO_Initiator::out() {
    return [this](MPO_MSG_TYPE type, TEPLAX_ERR_CODES code, std::stringstream& text) { return emit(type, code, text); };
}

int MPO_Initiator::checkPrerequisites() {
    // The results are dropped on purpose of the flow: one finding does not stop the checks after
    // it, and the return value is 0 whatever they found.
    checkCount(MSG_COUNT);
    checkDatatype();
    checkRank();
    checkTag(MSG_TAG);
    checkComm();
    checkRequest();
    return 0;
}

int MPO_Initiator::checkCount(std::string name) {
    return pt2pt::checkCount(*this, count, name, pt2pt::kCountTexts, out());
}

int MPO_Initiator::checkDatatype() { return pt2pt::checkDatatype(*this, datatype, "datatype", out()); }

int MPO_Initiator::checkRank() {
    if (isReceive()) {
        checkRankOfSource();
        checkRankOfSourceTooBig();
    } else {
        checkRankOfDestination();
        checkRankOfDestTooBig();
    }
    return 0;
}

int MPO_Initiator::checkRankOfSource() { return pt2pt::checkSource(*this, rank, pt2pt::kSourceTexts, out()); }

int MPO_Initiator::checkRankOfDestination() {
    return pt2pt::checkDestination(*this, rank, pt2pt::kDestinationTexts, out());
}

int MPO_Initiator::checkRankOfSourceTooBig() {
    return pt2pt::checkRankSize(*this, rank, comm, pt2pt::kSourceSizeTexts, out());
}

int MPO_Initiator::checkRankOfDestTooBig() {
    return pt2pt::checkRankSize(*this, rank, comm, pt2pt::kDestinationSizeTexts, out());
}

int MPO_Initiator::checkTag(std::string name) {
    return pt2pt::checkTag(*this, tag, name, isReceive() ? pt2pt::kReceiveTagTexts : pt2pt::kSendTagTexts, out());
}

int MPO_Initiator::checkComm() { return pt2pt::checkComm(*this, comm, pt2pt::kCommTexts, out()); }

// The variable may hold anything (an old request, a copy kept elsewhere,
// never a value at all): only its value is kept, to be compared.
int MPO_Initiator::checkRequest() {
    // Must be read before the real call writes the new handle here. A null variable leaves
    // MPI_REQUEST_NULL, which enterRequest takes as nothing overwritten.
    before = request ? *request : MPI_REQUEST_NULL;
    if (request) return 0;
    return checks::checkPointer(*this, request, "request",
                                {checks::commHistory(comm, "comm"), checks::datatypeHistory(datatype, "datatype")});
}

void MPO_Initiator::fields(FieldVisitor& f) {
    pt2pt::messageFields(f, count, datatype, isReceive() ? "source" : "dest", rank, tag, comm);
    f.label("*request");
}

void MPO_Initiator::recordUsage(Usage order) {
    // Exactly one of the two datatype lines runs, so the datatype gets one record per call, either
    // before or after the communicator's.
    if (order == Usage::DatatypeFirst) our_datatype_traces->findAndAddUsage(datatype, getSourceLocation());
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    if (order == Usage::CommFirst) our_datatype_traces->findAndAddUsage(datatype, getSourceLocation());
}

int MPO_Initiator::enterRequest(int rc) {
    // A failed call, a null variable or a null handle enters nothing, and the real call's result
    // goes back unchanged.
    if (rc != MPI_SUCCESS || !request || *request == MPI_REQUEST_NULL) return rc;
    const MPI_Request made = *request;
    MPO_RequestRegistry& requests = registry();
    const bool persistent = kind == KIND_OF_REQUEST_PERSISTENT_INACTIVE;
    const MPO_SourceLocation where = getSourceLocation();
    MPO_RequestRegistry::Origin origin;
    origin.callId = getId();
    origin.line = where.getCodeline();
    origin.file = where.getFileName();
    const MPI_Request key = requests.created(made, persistent, isReceive(), request, origin);
    // With handle A in the variable before the call and B after it, A is noted as overwritten by
    // B. If the library hands out A's value again, the two are equal and nothing is noted.
    if (before != made && before != MPI_REQUEST_NULL) {
        MPO_RequestRegistry::Overwrite by;
        by.callId = getId();
        by.comm = comm;
        by.datatype = datatype;
        by.line = where.getCodeline();
        by.file = where.getFileName();
        requests.overwritten(before, made, by);
    }
    // The tracker is given the key the registry returned, not the raw handle; a null key records
    // no creation.
    if (key != MPI_REQUEST_NULL) our_request_traces->addAndSetCreation(key, getSourceLocation());
    return rc;
}

namespace {

// A call that made a request, or wrote over its variable, by name.
std::string nameOfCall(int callId, const char* passedName) {
    return MPO_Callobject::callname(passedName ? passedName : callNameOf(callId));
}

std::string nameOfInitiation(const MPO_RequestRegistry::Overwrite& by) { return nameOfCall(by.callId, by.passedName); }

// The finding about one lost request: it names the initiation that wrote
// over its variable, with that call's location and the histories of its
// communicator, its datatype and the lost request.
MPO_MsgObject lostFinding(const MPO_RequestRegistry::Lost& lost) {
    const MPO_RequestRegistry::Overwrite& by = lost.overwrite;
    const std::string name = nameOfInitiation(by);
    std::stringstream text;
    text << checks::labelOf(MPO_MSG_TYPE_ERROR) << name << " Request is still in use !! " << "\n";
    MPO_Space::our_comm_traces->findAndPrintTraceNamed(MPO_Comm(by.comm), text, "comm");
    MPO_Space::our_datatype_traces->findAndPrintTraceNamed(MPO_Datatype(by.datatype), text, "datatype");
    if (MPO_Space::our_request_traces) MPO_Space::our_request_traces->findAndPrintTraceNamed(lost.handle, text, "request");
    MPO_String body;
    body.assign(&text);
    // A call known by a passed name has no id of its own to report, so MPO_LAST_CALL_ID stands in
    // and the name identifies it.
    const MPO_CALL_ID id = by.passedName ? MPO_LAST_CALL_ID : static_cast<MPO_CALL_ID>(by.callId);
    return MPO_MsgObject(MPO_MSG_TYPE_ERROR, 0, body, name, id, ERR_REQUEST_STILL_IN_USE,
                         MPO_SourceLocation(by.file, by.line));
}

// A request's loss and its later withdrawal are sent under this same value, which ties the two
// notices together.
int64_t keyOf(MPI_Request handle) { return static_cast<int64_t>(reinterpret_cast<intptr_t>(handle)); }

}  // namespace

int MPO_Initiator::reportLostRequests() {
    if (!checks::gateOpen(MPO_MSG_TYPE_ERROR)) return ERR_SUCCESS;
    int result = ERR_SUCCESS;
    for (const MPO_RequestRegistry::Lost& lost : our_requests.lostRequests()) {
        MPO_MsgObject msg = lostFinding(lost);
        // Without a log the finding is not written, but the returned code still tells that a
        // request was lost.
        if (our_log) our_log->getMsg(msg);
        result = ERR_REQUEST_STILL_IN_USE;
    }
    return result;
}

void MPO_Initiator::tellLostRequests(int entering) {
    if (checks::Silence::on() || !our_requests.lostChanged()) return;
    // Returning before anything is taken leaves the news for the later call with 0, when the
    // wait's own requests have been ruled out.
    if (entering == MPO_CALL_ID_WAIT || entering == MPO_CALL_ID_WAITALL || entering == MPO_CALL_ID_WAITANY ||
        entering == MPO_CALL_ID_WAITSOME)
        return;
    for (const MPI_Request gone : our_requests.takeLostGone()) {
        // A null finding marks a withdrawal: this request is no longer lost.
        const MPO_LostRequestNotice notice(keyOf(gone), nullptr);
        our_channel.sendGroup(notice.getFamilyId(), notice.getId(), &notice, -1);
    }
    const bool reported = checks::gateOpen(MPO_MSG_TYPE_ERROR);
    for (const MPO_RequestRegistry::Lost& lost : our_requests.takeLostNews()) {
        // With errors switched off the news is still fetched but passed over unsent; the
        // withdrawals above go out regardless.
        if (!reported) continue;
        const MPO_MsgObject finding = lostFinding(lost);
        // The notice names two calls: the finding describes the one that overwrote the variable,
        // the last two arguments the one that made the lost request.
        const MPO_LostRequestNotice notice(keyOf(lost.handle), &finding,
                                           nameOfCall(lost.made.callId, lost.made.passedName),
                                           MPO_SourceLocation(lost.made.file, lost.made.line));
        our_channel.sendGroup(notice.getFamilyId(), notice.getId(), &notice, -1);
    }
}

}  // namespace MPO
