#include "mpo_Start.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Start::MPO_Start() : MPO_Starts(0, nullptr) {}

MPO_Start::MPO_Start(MPI_Request* request) : MPO_Starts(1, request) {}

std::ostream& MPO_Start::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*request";
    return endEcho(os);
}

std::ostream& MPO_Start::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    return os;
}

std::istream& MPO_Start::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    return finishRestore(is);
}

int MPO_Start::callNativeMPI() {
    return startWith([this] { return PMPI_Start(requests); });
}

}  // namespace MPO
