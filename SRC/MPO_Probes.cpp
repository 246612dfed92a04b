/*
 * Checks the arguments of a probe call and lists them for a field visitor. The checks pass their
 * findings through the closure that out makes to emit, which adds the communicator's traces to the
 * text before reporting it.
 */
#include "MPO_Probes.h"

#include "MPO_Pt2Pt.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"

namespace MPO {

int MPO_Probes::emit(MPO_MSG_TYPE type, TEPLAX_ERR_CODES code, std::stringstream& text) {
    our_comm_traces->findAndPrintTraceNamed(comm, text, "comm");
    return checks::report(*this, type, code, text);
}

// The return type is deduced, so this definition must stand above the checks that call it.
auto MPO_Probes::out() {
    return [this](MPO_MSG_TYPE type, TEPLAX_ERR_CODES code, std::stringstream& text) { return emit(type, code, text); };
}

// The checks' codes are dropped: one finding does not keep the later checks from running, and the
// result is 0.
int MPO_Probes::checkPrerequisites() {
    checkRankOfSource();
    checkRankOfSourceTooBig();
    checkTag(MSG_TAG);
    checkComm();
    return 0;
}

int MPO_Probes::checkRankOfSource() { return pt2pt::checkSource(*this, source, pt2pt::kSourceTexts, out()); }

int MPO_Probes::checkRankOfSourceTooBig() {
    return pt2pt::checkRankSize(*this, source, comm, pt2pt::kSourceSizeTexts, out());
}

int MPO_Probes::checkTag(std::string name) { return pt2pt::checkTag(*this, tag, name, pt2pt::kReceiveTagTexts, out()); }

int MPO_Probes::checkComm() { return pt2pt::checkComm(*this, comm, pt2pt::kCommTexts, out()); }

void MPO_Probes::fields(FieldVisitor& f) {
    f.wire("source", source);
    f.wire("tag", tag);
    f.wire("comm", comm);
    if (getId() == MPO_CALL_ID_IPROBE) f.label("*flag");
    f.label("*status");
}

void MPO_Probes::recordUsage() { our_comm_traces->findAndAddUsage(comm, getSourceLocation()); }

}  // namespace MPO
