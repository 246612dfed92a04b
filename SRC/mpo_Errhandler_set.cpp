#include "mpo_Errhandler_set.h"

#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-world.h"

namespace MPO {

int MPO_Errhandler_set::checkErrhandler() {
    return our_errhandlers.count(errhandler) ? 0 : reportErrhandlerNotValid(nullptr);
}

// The communicator takes a reference to the new handler and gives up the
// one it held to the handler it had.
int MPO_Errhandler_set::callNativeMPI() {
    checkPrerequisites();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    our_errhandler_traces->findAndAddUsage(errhandler, getSourceLocation());
    // On MPI_COMM_WORLD the handler reaches the real world as well.
    return followHandles([&] { return setErrhandler(PMPI_Errhandler_set, comm, errhandler); });
}

int MPO_Errhandler_set::followHandles(const RealFunction& real) {
    const MPI_Errhandler replaced = countedHandlerOf(comm);
    const int result = real();
    if (result == MPI_SUCCESS) countSet(errhandler, replaced);
    return result;
}

}  // namespace MPO
