#include "mpo_Errhandler_free.h"

#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"

namespace MPO {

// A missing variable is never read.
int MPO_Errhandler_free::checkFreedErrhandler() {
    if (!errhandler) return checkHandlerVariable(errhandler);
    const MPI_Errhandler freed = *errhandler;
    if (our_errhandlers.count(freed) == 0) return reportErrhandlerNotValid(&freed);
    return 0;
}

int MPO_Errhandler_free::callNativeMPI() {
    checkPrerequisites();
    return followHandles([&] { return PMPI_Errhandler_free(errhandler); });
}

// The handle drops the reference it stands for before the real call; a
// handler that a communicator still holds stays valid.
int MPO_Errhandler_free::followHandles(const RealFunction& real) {
    if (!errhandler) return real();
    const MPI_Errhandler freed = *errhandler;
    auto entry = our_errhandlers.find(freed);
    if (entry != our_errhandlers.end()) {
        if (!isPredefined(freed)) entry->second.freed = 1;
        dropReference(freed);
    }
    our_errhandler_traces->findAndSetFree(freed, getSourceLocation());
    return real();
}

}  // namespace MPO
