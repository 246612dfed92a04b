#include "mpo_Waitsome.h"

#include "MPO_BlockingSpan.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Waitsome::MPO_Waitsome() : MPO_Completion(-1, nullptr), outcount(nullptr), array_of_indices(nullptr), array_of_statuses(nullptr) {}

MPO_Waitsome::MPO_Waitsome(int incount, MPI_Request* array_of_requests, int* outcount, int* array_of_indices, MPI_Status* array_of_statuses) : MPO_Completion(incount, array_of_requests), outcount(outcount), array_of_indices(array_of_indices), array_of_statuses(array_of_statuses) {}

std::ostream& MPO_Waitsome::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "incount = " << count;
    os << ", *array_of_requests";
    os << ", *outcount";
    os << ", *array_of_indices";
    os << ", *array_of_statuses";
    return endEcho(os);
}

std::ostream& MPO_Waitsome::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, count);
    return os;
}

std::istream& MPO_Waitsome::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, count);
    return finishRestore(is);
}

int MPO_Waitsome::callNativeMPI() {
    checkPrerequisites();
    if (refused) return refuseRequests();
    const int rc = realBlockingCall(PMPI_Waitsome, count, requests, outcount, array_of_indices, array_of_statuses);
    if (outputsSet(rc))
        eraseRequest(outcount, array_of_indices);
    else
        eraseAll();
    return rc;
}

}  // namespace MPO
