/*
 * Checks and records an MPI_Intercomm_merge call, runs it through PMPI, and passes the result with
 * the output handle to registerCreated.
 */
#include "mpo_Intercomm_merge.h"

#include "MPO_BlockingSpan.h"

namespace MPO {

int MPO_Intercomm_merge::callNativeMPI() {
    checkPrerequisites();
    checks::checkPointer(*this, newintracomm, "newintracomm", history());
    recordUsage();
    return followHandles([&] { return realBlockingCall(PMPI_Intercomm_merge, comm, high, newintracomm); });
}

int MPO_Intercomm_merge::followHandles(const RealFunction& real) {
    const int result = real();
    // The new handle is only there once real has run.
    registerCreated(result, newintracomm);
    return result;
}

}  // namespace MPO
