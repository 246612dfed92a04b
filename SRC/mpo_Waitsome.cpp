/*
 * Blocks in PMPI_Waitsome unless refused, then gives eraseAfter the outcount and the indices it
 * filled in.
 */
#include "mpo_Waitsome.h"

#include "MPO_BlockingSpan.h"

namespace MPO {

int MPO_Waitsome::callNativeMPI() {
    checkPrerequisites();
    if (refused) return refuseRequests();
    const int rc = realBlockingCall(PMPI_Waitsome, count, requests, outcount, array_of_indices, array_of_statuses);
    return eraseAfter(rc, outcount, array_of_indices);
}

}  // namespace MPO
