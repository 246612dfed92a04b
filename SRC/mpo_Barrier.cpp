#include "mpo_Barrier.h"

#include "MPO_BlockingSpan.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"

namespace MPO {

int MPO_Barrier::callNativeMPI() {
    checkPrerequisites();
    MPO_Space::our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return realBlockingCall(PMPI_Barrier, comm);
}

}  // namespace MPO
