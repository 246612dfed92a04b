/*
 * Blocks in PMPI_Waitany unless refused, then gives eraseAfter the one index it set.
 */
#include "mpo_Waitany.h"

#include "MPO_BlockingSpan.h"

namespace MPO {

int MPO_Waitany::callNativeMPI() {
    checkPrerequisites();
    if (refused) return refuseRequests();
    const int rc = realBlockingCall(PMPI_Waitany, count, requests, index, status);
    int one = 1;
    return eraseAfter(rc, &one, index);
}

}  // namespace MPO
