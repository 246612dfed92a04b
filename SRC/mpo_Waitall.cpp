#include "mpo_Waitall.h"

#include "MPO_BlockingSpan.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Waitall::MPO_Waitall() : MPO_Completion(-1, nullptr), array_of_statuses(nullptr) {}

MPO_Waitall::MPO_Waitall(int count, MPI_Request* array_of_requests, MPI_Status* array_of_statuses) : MPO_Completion(count, array_of_requests), array_of_statuses(array_of_statuses) {}

std::ostream& MPO_Waitall::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "count = " << count;
    os << ", *array_of_requests";
    os << ", *array_of_statuses";
    return endEcho(os);
}

std::ostream& MPO_Waitall::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, count);
    return os;
}

std::istream& MPO_Waitall::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, count);
    return finishRestore(is);
}

int MPO_Waitall::callNativeMPI() {
    checkPrerequisites();
    if (refused) return refuseRequests();
    const int rc = realBlockingCall(PMPI_Waitall, count, requests, array_of_statuses);
    eraseAll();
    return rc;
}

}  // namespace MPO
