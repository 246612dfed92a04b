#include "mpo_Cancel.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Cancel::MPO_Cancel() : MPO_Completion(0, nullptr) {}

MPO_Cancel::MPO_Cancel(MPI_Request* request) : MPO_Completion(1, request) {}

std::ostream& MPO_Cancel::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*request";
    return endEcho(os);
}

std::ostream& MPO_Cancel::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    return os;
}

std::istream& MPO_Cancel::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    return finishRestore(is);
}

// A cancelled request still has to be completed by a wait or test call.
int MPO_Cancel::callNativeMPI() {
    checkPrerequisites();
    if (refused) return refuseRequests();
    recordUse();
    return PMPI_Cancel(requests);
}

}  // namespace MPO
