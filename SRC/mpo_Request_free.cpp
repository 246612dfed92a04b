#include "mpo_Request_free.h"

#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Request_free::MPO_Request_free() : MPO_Completion(0, nullptr) {}

MPO_Request_free::MPO_Request_free(MPI_Request* request) : MPO_Completion(1, request) {}

std::ostream& MPO_Request_free::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*request";
    return endEcho(os);
}

std::ostream& MPO_Request_free::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    return os;
}

std::istream& MPO_Request_free::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    return finishRestore(is);
}

int MPO_Request_free::callNativeMPI() {
    checkPrerequisites();
    if (refused) return refuseRequests();
    const int rc = PMPI_Request_free(requests);
    if (rc == MPI_SUCCESS) eraseRequest();
    return rc;
}

int MPO_Request_free::checkPrerequisites() { return checkRequest(); }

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
