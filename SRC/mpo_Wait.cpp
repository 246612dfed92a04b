#include "mpo_Wait.h"

#include "MPO_BlockingSpan.h"

namespace MPO {

// A wait completes its request whatever it returns: an error is the
// request's own.
int MPO_Wait::callNativeMPI() {
    checkPrerequisites();
    if (refused) return refuseRequests();
    const int rc = realBlockingCall(PMPI_Wait, requests, status);
    eraseAll();
    return rc;
}

}  // namespace MPO
