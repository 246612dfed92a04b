#include "mpo_Waitany.h"

#include "MPO_BlockingSpan.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Waitany::MPO_Waitany() : MPO_Completion(-1, nullptr), index(nullptr), status(nullptr) {}

MPO_Waitany::MPO_Waitany(int count, MPI_Request* array_of_requests, int* index, MPI_Status* status) : MPO_Completion(count, array_of_requests), index(index), status(status) {}

std::ostream& MPO_Waitany::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "count = " << count;
    os << ", *array_of_requests";
    os << ", *index";
    os << ", *status";
    return endEcho(os);
}

std::ostream& MPO_Waitany::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, count);
    return os;
}

std::istream& MPO_Waitany::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, count);
    return finishRestore(is);
}

int MPO_Waitany::callNativeMPI() {
    checkPrerequisites();
    if (refused) return refuseRequests();
    const int rc = realBlockingCall(PMPI_Waitany, count, requests, index, status);
    int one = 1;
    if (outputsSet(rc))
        eraseRequest(&one, index);
    else
        eraseAll();
    return rc;
}

}  // namespace MPO
