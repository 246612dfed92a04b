/*
 * Runs the check, then creates the handler with the function MPO_Callbacks returns for the
 * caller's.
 */
#include "mpo_Errhandler_create.h"

#include "MPO_Callbacks.h"

namespace MPO {

int MPO_Errhandler_create::callNativeMPI() {
    checkPrerequisites();
    return followHandles([&] { return PMPI_Errhandler_create(MPO_Callbacks::commErrhandler(function), errhandler); });
}

int MPO_Errhandler_create::followHandles(const RealFunction& real) {
    const int result = real();
    // Only after success does the variable hold a handle to register.
    if (result == MPI_SUCCESS) enterCreated(errhandler, getSourceLocation());
    return result;
}

}  // namespace MPO
