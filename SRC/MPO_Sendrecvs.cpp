/*
 * Checks the arguments of the combined send and receive calls and lists their fields. Each check
 * passes a value and its wording to a pt2pt helper, along with the callable from out(), which
 * leads a finding to emit and from there to the report. The checks are virtual, so a derived call
 * can replace one and keep the sequence.
 */
#include "MPO_Sendrecvs.h"

#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"

namespace MPO {

namespace {
// The words that differ from the other point-to-point families: no blank
// before "= 0!", and "greater 32767" for the receive tag.
const pt2pt::CountTexts kCount = {pt2pt::kCountTexts.negative, "= 0!"};
// Only the text about 32767 is this family's own; the other wording is taken from
// kReceiveTagTexts, so a change there shows up here too.
const pt2pt::TagTexts kRecvTag = {true, pt2pt::kReceiveTagTexts.negative, pt2pt::kReceiveTagTexts.aboveBound,
                                  " greater 32767 ! MPI only guarantees tags up to this.",
                                  pt2pt::kReceiveTagTexts.bound, nullptr};
}  // namespace

// The histories go into the text before the report receives it. Both tracker pointers are used
// without a test, so they must be set before any check runs.
int MPO_Sendrecvs::emit(MPO_MSG_TYPE type, TEPLAX_ERR_CODES code, std::stringstream& text) {
    our_datatype_traces->findAndPrintTraceNamed(sendtype, text, "datatype");
    our_comm_traces->findAndPrintTraceNamed(comm, text, "comm");
    return checks::report(*this, type, code, text);
}

// The return type is deduced, so this definition must stay above the checks that call it. The
// lambda holds this and must not outlive the call object.
auto MPO_Sendrecvs::out() {
    return [this](MPO_MSG_TYPE type, TEPLAX_ERR_CODES code, std::stringstream& text) { return emit(type, code, text); };
}

// The results of the single checks are dropped, so one that returns with a finding does not keep
// the later ones from running, and one call can give several findings.
int MPO_Sendrecvs::checkPrerequisites() {
    checkCount(MSG_SENDCOUNT);
    checkDatatypeOfSender();
    checkRankSendRecv();
    checkTagOfSender(MSG_SENDTAG);
    checkTagOfReceiver(MSG_RECVTAG);
    checkComm();
    return 0;
}

int MPO_Sendrecvs::checkCount(std::string name) { return pt2pt::checkCount(*this, sendcount, name, kCount, out()); }

int MPO_Sendrecvs::checkDatatypeOfSender() {
    return pt2pt::checkDatatype(*this, sendtype, "datatype (sendtype)", out());
}

int MPO_Sendrecvs::checkRankSendRecv() {
    checkRankOfSource();
    checkRankOfSourceTooBig();
    checkRankOfDestination();
    checkRankOfDestTooBig();
    return 0;
}

int MPO_Sendrecvs::checkRankOfSource() { return pt2pt::checkSource(*this, source, pt2pt::kSourceTexts, out()); }

int MPO_Sendrecvs::checkRankOfDestination() {
    return pt2pt::checkDestination(*this, dest, pt2pt::kDestinationTexts, out());
}

int MPO_Sendrecvs::checkRankOfSourceTooBig() {
    return pt2pt::checkRankSize(*this, source, comm, pt2pt::kSourceSizeTexts, out());
}

int MPO_Sendrecvs::checkRankOfDestTooBig() {
    return pt2pt::checkRankSize(*this, dest, comm, pt2pt::kDestinationSizeTexts, out());
}

int MPO_Sendrecvs::checkTagOfSender(std::string name) {
    return pt2pt::checkTag(*this, sendtag, name, pt2pt::kSendTagTexts, out());
}

int MPO_Sendrecvs::checkTagOfReceiver(std::string name) {
    return pt2pt::checkTag(*this, recvtag, name, kRecvTag, out());
}

int MPO_Sendrecvs::checkComm() { return pt2pt::checkComm(*this, comm, pt2pt::kCommTexts, out()); }

// The call's id changes only the names: both calls visit the same members in the same order, with
// whatever receiveFields adds in between.
void MPO_Sendrecvs::fields(FieldVisitor& f) {
    const bool replace = getId() == MPO_CALL_ID_SENDRECV_REPLACE;
    f.label(replace ? "*buf" : "*sendbuf");
    f.wire(replace ? "count" : "sendcount", sendcount);
    f.wire(replace ? "datatype" : "sendtype", sendtype);
    f.wire("dest", dest);
    f.wire("sendtag", sendtag);
    receiveFields(f);
    f.wire("source", source);
    f.wire("recvtag", recvtag);
    f.wire("comm", comm);
    f.label("*status");
}

}  // namespace MPO
