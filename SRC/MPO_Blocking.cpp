/*
 * Checks the arguments of a blocking send or receive, leaving the judging to the shared pt2pt
 * functions. Each check passes its value, this family's wording and the callback from out(), which
 * leads to emit(), where the histories are added before the report. The call's id picks the source
 * or the destination side.
 */
#include "MPO_Blocking.h"

#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"

namespace MPO {

namespace {
// The words that differ from the other point-to-point families: the rank
// check does not say which rank, and the tag findings begin with the tag's
// name and say "greater then".
const pt2pt::RankSizeTexts kRankSize = {": Rank is out of communicator: rank = ",
                                        pt2pt::kSourceSizeTexts.middle};
const pt2pt::TagTexts kSendTag = {false, pt2pt::kSendTagTexts.negative, pt2pt::kSendTagTexts.aboveBound,
                                  " greater then 32767 ! MPI only guarantees tags up to this.",
                                  pt2pt::kSendTagTexts.bound, pt2pt::kAnyTagInSend};
// Copies from kSendTag, so it has to stay below it. Only the last entry differs: MPI lets a
// receive name MPI_ANY_TAG.
const pt2pt::TagTexts kRecvTag = {false, kSendTag.negative, kSendTag.aboveBound, kSendTag.aboveGuarantee,
                                  kSendTag.bound, nullptr};
}  // namespace

MPO_Blocking::MPO_Blocking() : count(-1), rank(-2), tag(-1) {}

MPO_Blocking::MPO_Blocking(int count, MPO_Datatype datatype, int rank, int tag, MPO_Comm comm)
    : count(count), datatype(datatype), rank(rank), tag(tag), comm(comm) {}

int MPO_Blocking::emit(MPO_MSG_TYPE type, TEPLAX_ERR_CODES code, std::stringstream& text) {
    our_comm_traces->findAndPrintTraceNamed(comm, text, "comm");
    our_datatype_traces->findAndPrintTraceNamed(datatype, text, "datatype");
    return checks::report(*this, type, code, text);
}

// The return type is deduced, so this definition must come before the checks that call it. The
// lambda holds this and must not outlive the object.
auto MPO_Blocking::out() {
    return [this](MPO_MSG_TYPE type, TEPLAX_ERR_CODES code, std::stringstream& text) { return emit(type, code, text); };
}

int MPO_Blocking::checkPrerequisites() {
    // The five results are dropped: a finding stops neither the later checks nor the real call.
    checkCount(isReceive() ? MSG_RECVCOUNT : MSG_SENDCOUNT);
    checkDatatype();
    checkRank();
    checkTag(MSG_TAG);
    checkComm();
    return 0;
}

int MPO_Blocking::checkCount(std::string name) {
    return pt2pt::checkCount(*this, count, name, pt2pt::kCountTexts, out());
}

int MPO_Blocking::checkDatatype() { return pt2pt::checkDatatype(*this, datatype, "datatype", out()); }

int MPO_Blocking::checkRank() {
    if (isReceive())
        checkRankOfSource();
    else
        checkRankOfDestination();
    checkRankTooBig();
    return 0;
}

int MPO_Blocking::checkRankOfSource() { return pt2pt::checkSource(*this, rank, pt2pt::kSourceTexts, out()); }

int MPO_Blocking::checkRankOfDestination() {
    return pt2pt::checkDestination(*this, rank, pt2pt::kDestinationTexts, out());
}

int MPO_Blocking::checkRankTooBig() { return pt2pt::checkRankSize(*this, rank, comm, kRankSize, out()); }

int MPO_Blocking::checkTag(std::string name) {
    return pt2pt::checkTag(*this, tag, name, isReceive() ? kRecvTag : kSendTag, out());
}

int MPO_Blocking::checkComm() { return pt2pt::checkComm(*this, comm, pt2pt::kCommTexts, out()); }

void MPO_Blocking::fields(FieldVisitor& f) {
    // The id is fixed by the class, so save and restore walk the same list.
    pt2pt::messageFields(f, count, datatype, isReceive() ? "source" : "dest", rank, tag, comm);
    if (isReceive()) f.label("*status");
}

// Runs after the checks, so the histories under a finding do not yet show this call's own usage.
void MPO_Blocking::recordUsage() {
    our_datatype_traces->findAndAddUsage(datatype, getSourceLocation());
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
}

}  // namespace MPO
