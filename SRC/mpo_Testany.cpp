#include "mpo_Testany.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Testany::MPO_Testany() : MPO_Tests(0, nullptr, nullptr), index(nullptr), status(nullptr) {}

MPO_Testany::MPO_Testany(int count, MPI_Request* array_of_requests, int* index, int* flag, MPI_Status* status) : MPO_Tests(count, array_of_requests, flag), index(index), status(status) {}

std::ostream& MPO_Testany::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "count = " << count;
    os << ", *array_of_requests";
    os << ", *index";
    os << ", *flag";
    os << ", *status";
    return endEcho(os);
}

std::ostream& MPO_Testany::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, count);
    return os;
}

std::istream& MPO_Testany::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, count);
    return finishRestore(is);
}

int MPO_Testany::callNativeMPI() {
    checkPrerequisites();
    if (refused) return refuseRequests();
    const int rc = PMPI_Testany(count, requests, index, flag, status);
    int one = 1;
    eraseAfter(rc, &one, index);
    return rc;
}

}  // namespace MPO
