#include "mpo_Testall.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Testall::MPO_Testall() : MPO_Tests(0, nullptr, nullptr), array_of_statuses(nullptr) {}

MPO_Testall::MPO_Testall(int count, MPI_Request* array_of_requests, int* flag, MPI_Status* array_of_statuses) : MPO_Tests(count, array_of_requests, flag), array_of_statuses(array_of_statuses) {}

std::ostream& MPO_Testall::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "count = " << count;
    os << ", *array_of_requests";
    os << ", *flag";
    os << ", *array_of_statuses";
    return endEcho(os);
}

std::ostream& MPO_Testall::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, count);
    return os;
}

std::istream& MPO_Testall::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, count);
    return finishRestore(is);
}

int MPO_Testall::callNativeMPI() {
    checkPrerequisites();
    if (refused) return refuseRequests();
    const int rc = PMPI_Testall(count, requests, flag, array_of_statuses);
    eraseAfter(rc, &count, nullptr);
    return rc;
}

}  // namespace MPO
