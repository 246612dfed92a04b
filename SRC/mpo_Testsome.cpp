#include "mpo_Testsome.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Testsome::MPO_Testsome() : MPO_Tests(0, nullptr, nullptr), array_of_indices(nullptr), array_of_statuses(nullptr) {}

MPO_Testsome::MPO_Testsome(int incount, MPI_Request* array_of_requests, int* outcount, int* array_of_indices, MPI_Status* array_of_statuses) : MPO_Tests(incount, array_of_requests, outcount), array_of_indices(array_of_indices), array_of_statuses(array_of_statuses) {}

std::ostream& MPO_Testsome::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "incount = " << count;
    os << ", *array_of_requests";
    os << ", *outcount";
    os << ", *array_of_indeces";
    os << ", *array_of_statuses";
    return endEcho(os);
}

std::ostream& MPO_Testsome::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, count);
    return os;
}

std::istream& MPO_Testsome::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, count);
    return finishRestore(is);
}

// The outcount is the flag: 1 or more whenever a request completed.
int MPO_Testsome::callNativeMPI() {
    checkPrerequisites();
    if (refused) return refuseRequests();
    const int rc = PMPI_Testsome(count, requests, flag, array_of_indices, array_of_statuses);
    eraseAfter(rc, flag, array_of_indices);
    return rc;
}

}  // namespace MPO
