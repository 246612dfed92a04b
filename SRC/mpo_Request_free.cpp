#include "mpo_Request_free.h"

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
    return PMPI_Request_free(requests);
}

}  // namespace MPO
