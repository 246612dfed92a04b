#include "mpo_Test.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Test::MPO_Test() : MPO_Tests(0, nullptr, nullptr), status(nullptr) {}

MPO_Test::MPO_Test(MPI_Request* request, int* flag, MPI_Status* status) : MPO_Tests(1, request, flag), status(status) {}

std::ostream& MPO_Test::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*request";
    os << ", *flag";
    os << ", *status";
    return endEcho(os);
}

std::ostream& MPO_Test::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    return os;
}

std::istream& MPO_Test::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    return finishRestore(is);
}

int MPO_Test::callNativeMPI() {
    checkPrerequisites();
    if (refused) return refuseRequests();
    const int rc = PMPI_Test(requests, flag, status);
    int one = 1;
    eraseAfter(rc, &one, nullptr);
    return rc;
}

}  // namespace MPO
