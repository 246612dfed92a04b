#include "mpo_Abort.h"

#include "MPO_Checks.h"
#include "MPO_Initiator.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-messenger.h"

namespace MPO {

int MPO_Abort::checkComm() {
    return checks::checkCommunicator(*this, comm, checks::kCommSpaced, {checks::commHistory(comm, "comm")});
}

// The library may end more than the communicator's processes.
int MPO_Abort::checkCommWorld() {
    if (static_cast<MPI_Comm>(comm) == our_mpi_comm_world || !checks::gateOpen(MPO_MSG_TYPE_WARNING)) return 0;
    return checks::reportFinding(*this, MPO_MSG_TYPE_WARNING, WARN_COMM_NOT_WORLD,
                                 ": Communicator is not MPI_COMM_WORLD, but MPI_Implementation may use MCW here!",
                                 {checks::commHistory(comm, "comm")});
}

// The job ends with the real call, the server with it: the server must have
// written every finding before, the warnings that it does not acknowledge
// included, so the client waits for its answer to the marker.  The requests
// the process has lost go into the log too: the abort is often the way out
// of the hang they caused.
int MPO_Abort::callNativeMPI() {
    checkPrerequisites();
    MPO_Initiator::reportLostRequests();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    our_channel.sendGroupAndWait(FAMILY_ID_AUXILIARY, AUXILIARY_ID_ABORT_PENDING, nullptr, -1);
    return PMPI_Abort(comm, errorcode);
}

}  // namespace MPO
