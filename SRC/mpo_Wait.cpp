#include "mpo_Wait.h"

#include "MPO_BlockingSpan.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Wait::MPO_Wait() : MPO_Completion(0, nullptr), status(nullptr) {}

MPO_Wait::MPO_Wait(MPI_Request* request, MPI_Status* status) : MPO_Completion(1, request), status(status) {}

std::ostream& MPO_Wait::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*request";
    os << ", *status";
    return endEcho(os);
}

std::ostream& MPO_Wait::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    return os;
}

std::istream& MPO_Wait::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    return finishRestore(is);
}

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
