#include "mpo_Bcast.h"

#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"

namespace MPO {

int MPO_Bcast::callNativeMPI() { return checkThenCall(PMPI_Bcast, buffer, count, datatype, root, comm); }

void MPO_Bcast::recordUsage() {
    MPO_Space::our_datatype_traces->findAndAddUsage(datatype, getSourceLocation());
    MPO_Collective::recordUsage();
}

// On an intercommunicator the processes that pass MPI_PROC_NULL take no
// part: their buffer, count and datatype are not significant.  The buffer
// is sent at the root and received elsewhere: never in place.
int MPO_Bcast::checkPrerequisites2() {
    checkInPlace(buffer, "buffer", InPlace::Never);
    if (!takesNoPart(root)) {
        checkCount(count, MSG_COUNT);
        checkDatatypeSendRecv(count, datatype, KIND_OF_COUNT_PLAIN, KIND_OF_COLLECTIVE_CALL_OTHER);
    }
    checkRoot(root);
    return 0;
}

}  // namespace MPO
