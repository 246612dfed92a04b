#include "mpo_Request_free.h"

#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"

namespace MPO {

int MPO_Request_free::callNativeMPI() {
    checkPrerequisites();
    if (refused) return refuseRequests();
    const int rc = PMPI_Request_free(requests);
    if (rc == MPI_SUCCESS) eraseRequest();
    return rc;
}

// Only a request that the variable really holds is judged; a null pointer
// is a finding of its own, and the library reports the call.
int MPO_Request_free::checkRequest() {
    freeing = requests ? *requests : MPI_REQUEST_NULL;
    if (!requests) return checkCountOfRequests(1, requests);
    MPO_RequestRegistry& registered = registry();
    const MPO_RequestRegistry::Finding finding = settle(registered.judgeFree(freeing), freeing);
    registered.named(freeing);
    return reportSingle(finding, freeing);
}

int MPO_Request_free::eraseRequest() {
    const MPI_Request key = MPO_Space::our_requests.freed(freeing, requests);
    if (key != MPI_REQUEST_NULL) our_request_traces->findAndSetFree(key, getSourceLocation());
    return ERR_SUCCESS;
}

}  // namespace MPO
