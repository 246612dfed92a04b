#include "mpo_Errhandler_get.h"

#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"

namespace MPO {

// The returned handle is one more reference to the handler, which the
// application frees in its turn.
int MPO_Errhandler_get::callNativeMPI() {
    checkPrerequisites();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    const int result = followHandles([&] { return PMPI_Errhandler_get(comm, errhandler); });
    if (result == MPI_SUCCESS && errhandler) our_errhandler_traces->findAndAddUsage(*errhandler, getSourceLocation());
    return result;
}

// The handle handed out is one more reference to the handler.
int MPO_Errhandler_get::followHandles(const RealFunction& real) {
    const int result = real();
    if (result == MPI_SUCCESS && errhandler) addReference(*errhandler);
    return result;
}

}  // namespace MPO
