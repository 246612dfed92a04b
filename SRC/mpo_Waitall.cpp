/*
 * Blocks in PMPI_Waitall unless refused, then erases all its requests, even after an error.
 */
#include "mpo_Waitall.h"

#include "MPO_BlockingSpan.h"

namespace MPO {

int MPO_Waitall::callNativeMPI() {
    checkPrerequisites();
    if (refused) return refuseRequests();
    const int rc = realBlockingCall(PMPI_Waitall, count, requests, array_of_statuses);
    eraseAll();
    return rc;
}

}  // namespace MPO
