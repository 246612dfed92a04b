#include "mpo_Cancel.h"

namespace MPO {

// A cancelled request still has to be completed by a wait or test call.
int MPO_Cancel::callNativeMPI() {
    checkPrerequisites();
    if (refused) return refuseRequests();
    recordUse();
    return PMPI_Cancel(requests);
}

}  // namespace MPO
