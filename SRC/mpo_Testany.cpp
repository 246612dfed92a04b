/*
 * Lets PMPI_Testany run unless the checks refused, then passes eraseAfter its single index.
 */
#include "mpo_Testany.h"

namespace MPO {

int MPO_Testany::callNativeMPI() {
    checkPrerequisites();
    if (refused) return refuseRequests();
    const int rc = PMPI_Testany(count, requests, index, flag, status);
    int one = 1;
    return eraseAfter(rc, &one, index);
}

}  // namespace MPO
