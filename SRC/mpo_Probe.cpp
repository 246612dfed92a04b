/*
 * Checks and records a blocking probe, then runs PMPI_Probe through realBlockingCall.
 */
#include "mpo_Probe.h"

#include "MPO_BlockingSpan.h"

namespace MPO {

int MPO_Probe::callNativeMPI() {
    checkPrerequisites();
    recordUsage();
    return realBlockingCall(PMPI_Probe, source, tag, comm, status);
}

}  // namespace MPO
