#include "mpo_Abort.h"

#include "MPO_Checks.h"
#include "MPO_Initiator.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo-messenger.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Abort::MPO_Abort() : comm(MPO_Comm(MPI_COMM_WORLD)), errorcode(-1) {}

MPO_Abort::MPO_Abort(MPO_Comm comm, int errorcode) : comm(comm), errorcode(errorcode) {}

std::ostream& MPO_Abort::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "comm = " << comm;
    os << ", errorcode = " << errorcode;
    return endEcho(os);
}

std::ostream& MPO_Abort::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, comm);
    serial::writeInt(os, errorcode);
    return os;
}

std::istream& MPO_Abort::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, comm) && serial::readInt(is, errorcode);
    return finishRestore(is);
}

int MPO_Abort::checkPrerequisites() {
    checkComm();
    checkCommWorld();
    return 0;
}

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
