#include "mpo_Cancel.h"

#include "MPO_Space.h"

namespace MPO {

// A cancelled request still has to be completed, by a wait or test call or
// by MPI_Request_free.
int MPO_Cancel::callNativeMPI() {
    checkPrerequisites();
    if (refused) return refuseRequests();
    recordUse();
    const int rc = PMPI_Cancel(requests);
    if (rc == MPI_SUCCESS && requests) MPO_Space::our_requests.cancelled(*requests);
    return rc;
}

}  // namespace MPO
