#include "mpo_Cart_shift.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Cart_shift::MPO_Cart_shift() : MPO_Cartesian(MPO_Comm()), direction(-1), disp(0), rank_source(nullptr), rank_dest(nullptr) {}

MPO_Cart_shift::MPO_Cart_shift(MPO_Comm comm, int direction, int disp, int* rank_source, int* rank_dest) : MPO_Cartesian(comm), direction(direction), disp(disp), rank_source(rank_source), rank_dest(rank_dest) {}

std::ostream& MPO_Cart_shift::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "comm = " << comm;
    os << ", direction = " << direction;
    os << ", disp = " << disp;
    os << ", *rank_source";
    os << ", *rank_dest";
    return endEcho(os);
}

std::ostream& MPO_Cart_shift::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, comm);
    serial::writeInt(os, direction);
    serial::writeInt(os, disp);
    return os;
}

std::istream& MPO_Cart_shift::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, comm) && serial::readInt(is, direction) && serial::readInt(is, disp);
    return finishRestore(is);
}

int MPO_Cart_shift::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Cart_shift(comm, direction, disp, rank_source, rank_dest);
}

}  // namespace MPO
