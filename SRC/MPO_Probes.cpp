#include "MPO_Probes.h"

#include "MPO_Pt2Pt.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"

namespace MPO {

namespace {
const pt2pt::SourceTexts kSource = {": Use of MPI_ANY_SOURCE may cause race conditions!", ": Source = MPI_PROC_NULL !",
                                    ": Rank of source = ", " less than 0 !"};
const pt2pt::RankSizeTexts kSourceSize = {": Rank of source is out of communicator: rank = ", ", size of communicator = "};
const pt2pt::TagTexts kTag = {true, " less than 0!", " is larger than allowed!",
                              " greater than 32767 ! MPI only guarantees tags up to this.",
                              "THIS implementation allows tags up to ", nullptr};
const pt2pt::CommTexts kComm = {": Communicator is MPI_COMM_NULL!", " :Communicator is not valid!"};
}  // namespace

MPO_Probes::MPO_Probes() : source(-1), tag(-1) {}

MPO_Probes::MPO_Probes(int source, int tag, MPO_Comm comm) : source(source), tag(tag), comm(comm) {}

int MPO_Probes::emit(MPO_MSG_TYPE type, TEPLAX_ERR_CODES code, std::stringstream& text) {
    our_comm_traces->findAndPrintTraceNamed(comm, text, "comm");
    return checks::report(*this, type, code, text);
}

auto MPO_Probes::out() {
    return [this](MPO_MSG_TYPE type, TEPLAX_ERR_CODES code, std::stringstream& text) { return emit(type, code, text); };
}

int MPO_Probes::checkPrerequisites() {
    checkRankOfSource();
    checkRankOfSourceTooBig();
    checkTag(MSG_TAG);
    checkComm();
    return 0;
}

int MPO_Probes::checkRankOfSource() { return pt2pt::checkSource(*this, source, kSource, out()); }

int MPO_Probes::checkRankOfSourceTooBig() { return pt2pt::checkRankSize(*this, source, comm, kSourceSize, out()); }

int MPO_Probes::checkTag(std::string name) { return pt2pt::checkTag(*this, tag, name, kTag, out()); }

int MPO_Probes::checkComm() { return pt2pt::checkComm(*this, comm, kComm, out()); }

void MPO_Probes::recordUsage() { our_comm_traces->findAndAddUsage(comm, getSourceLocation()); }

}  // namespace MPO
