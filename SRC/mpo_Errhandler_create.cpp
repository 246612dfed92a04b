/*
 * Creates an error handler through the real call and registers it afterwards.
 */
#include "mpo_Errhandler_create.h"

namespace MPO {

int MPO_Errhandler_create::callNativeMPI() {
    checkPrerequisites();
    return followHandles([&] { return PMPI_Errhandler_create(function, errhandler); });
}

int MPO_Errhandler_create::followHandles(const RealFunction& real) {
    const int result = real();
    // The variable holds a handle only once the real call has succeeded.
    if (result == MPI_SUCCESS) enterCreated(errhandler, getSourceLocation());
    return result;
}

}  // namespace MPO
