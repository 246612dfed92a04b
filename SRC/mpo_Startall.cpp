#include "mpo_Startall.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Startall::MPO_Startall() : MPO_Starts(-1, nullptr) {}

MPO_Startall::MPO_Startall(int count, MPI_Request* array_of_requests) : MPO_Starts(count, array_of_requests) {}

std::ostream& MPO_Startall::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "count = " << count;
    os << ", *array_of_requests";
    return endEcho(os);
}

std::ostream& MPO_Startall::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, count);
    return os;
}

std::istream& MPO_Startall::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, count);
    return finishRestore(is);
}

int MPO_Startall::callNativeMPI() {
    return startWith([this] { return PMPI_Startall(count, requests); });
}

}  // namespace MPO
