#include "mpo_Comm_split.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Comm_split::MPO_Comm_split() : MPO_Communicatorhandler(MPO_Comm()), color(-1), key(-1), newcomm(nullptr) {}

MPO_Comm_split::MPO_Comm_split(MPO_Comm comm, int color, int key, MPI_Comm* newcomm) : MPO_Communicatorhandler(comm), color(color), key(key), newcomm(newcomm) {}

std::ostream& MPO_Comm_split::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "comm = " << comm;
    os << ", color = " << color;
    os << ", key = " << key;
    os << ", *newcomm";
    return endEcho(os);
}

std::ostream& MPO_Comm_split::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, color);
    serial::writeInt(os, key);
    return os;
}

std::istream& MPO_Comm_split::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, color) && serial::readInt(is, key);
    return finishRestore(is);
}

int MPO_Comm_split::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Comm_split(comm, color, key, newcomm);
}

}  // namespace MPO
