/*
 * Tests all requests of the array together, unless the checks refused them, and passes the outcome
 * to eraseAfter.
 */
#include "mpo_Testall.h"

namespace MPO {

int MPO_Testall::callNativeMPI() {
    checkPrerequisites();
    if (refused) return refuseRequests();
    const int rc = PMPI_Testall(count, requests, flag, array_of_statuses);
    return eraseAfter(rc, &count, nullptr);
}

}  // namespace MPO
