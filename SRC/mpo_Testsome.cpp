/*
 * Runs PMPI_Testsome unless the checks refused, then passes eraseAfter the outcount and the
 * indices.
 */
#include "mpo_Testsome.h"

namespace MPO {

int MPO_Testsome::callNativeMPI() {
    checkPrerequisites();
    if (refused) return refuseRequests();
    const int rc = PMPI_Testsome(count, requests, flag, array_of_indices, array_of_statuses);
    return eraseAfter(rc, flag, array_of_indices);
}

}  // namespace MPO
