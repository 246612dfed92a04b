#include "MPO_Probes.h"

namespace MPO {

MPO_Probes::MPO_Probes() : source(-1), tag(-1) {}

MPO_Probes::MPO_Probes(int source, int tag, MPO_Comm comm)
    : source(source), tag(tag), comm(comm) {}

int MPO_Probes::checkPrerequisites() { return 0; }

int MPO_Probes::checkRankOfSource() { return 0; }
int MPO_Probes::checkRankOfSourceTooBig() { return 0; }
int MPO_Probes::checkTag(std::string /*name*/) { return 0; }
int MPO_Probes::checkComm() { return 0; }

}  // namespace MPO
