/*
 * Tests one request, unless the checks refused it, and passes the outcome to eraseAfter.
 */
#include "mpo_Test.h"

namespace MPO {

int MPO_Test::callNativeMPI() {
    checkPrerequisites();
    if (refused) return refuseRequests();
    const int rc = PMPI_Test(requests, flag, status);
    // eraseAfter takes the count by address, so the 1 needs a variable.
    int one = 1;
    return eraseAfter(rc, &one, nullptr);
}

}  // namespace MPO
