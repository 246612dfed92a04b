/*
 * Gets the group of a communicator: it checks comm and the variable for the group, records the
 * usage of comm and makes the real call inside the inherited followHandles.
 */
#include "mpo_Comm_group.h"

#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"

namespace MPO {

int MPO_Comm_group::checkPrerequisites() {
    checkComm();
    checks::checkPointer(*this, newgroup, "group", {checks::commHistory(comm, "comm")});
    return 0;
}

int MPO_Comm_group::checkComm() {
    return checks::checkCommunicator(*this, comm, checks::kCommSpaced, {checks::commHistory(comm, "comm")});
}

int MPO_Comm_group::callNativeMPI() {
    checkPrerequisites();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return followHandles([&] { return PMPI_Comm_group(comm, newgroup); });
}

}  // namespace MPO
