#include "mpo_Comm_free.h"

#include "MPO_BlockingSpan.h"
#include <sstream>

#include "MPO_Checks.h"
#include "MPO_Errhandlers.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"

namespace MPO {

MPO_Comm MPO_Comm_free::target() const { return comm ? MPO_Comm(*comm) : MPO_Comm(); }

// The application world and MPI_COMM_SELF belong to the library.
bool MPO_Comm_free::isPredefined() const {
    const MPI_Comm handle = target();
    return handle != MPI_COMM_NULL && (handle == our_mpi_comm_world || handle == MPI_COMM_SELF);
}

int MPO_Comm_free::checkPrerequisites() {
    if (comm) checkCommFreed();
    return 0;
}

int MPO_Comm_free::checkCommFreed() {
    const MPO_Comm freed = target();
    const checks::Histories histories = {checks::commHistory(freed, "comm")};
    if (isPredefined()) {
        if (!checks::gateOpen(MPO_MSG_TYPE_ERROR)) return 0;
        std::ostringstream detail;
        detail << ": Predefined communicator " << freed << " must not be freed!";
        return checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_COMM_NOT_VALID, detail.str(), histories);
    }
    return checks::checkCommunicator(*this, freed, checks::kCommFreed, histories);
}

// The communicator's reference to its handler goes with it.  Only a live,
// freeable communicator is asked for its handler.
int MPO_Comm_free::eraseErrhandler() {
    if (!comm || !m_wasRegistered || isPredefined()) return 0;
    MPO_Errhandlers::dropReference(MPO_Errhandlers::countedHandlerOf(target()));
    return 0;
}

int MPO_Comm_free::callNativeMPI() {
    checkPrerequisites();
    return followHandles([&] { return realBlockingCall(PMPI_Comm_free, comm); });
}

// The communicator leaves the registry, with its reference to its error
// handler, before the real call, whatever that then returns.
int MPO_Comm_free::followHandles(const RealFunction& real) {
    if (!comm) return real();
    const MPO_Comm freed = target();
    m_wasRegistered = checks::commUsable(freed);
    eraseErrhandler();
    if (!isPredefined()) {
        our_comms.erase(freed);
        if (*comm != MPI_COMM_NULL) our_comm_traces->findAndSetFree(freed, getSourceLocation());
    }
    return real();
}

}  // namespace MPO
