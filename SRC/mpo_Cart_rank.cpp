#include "mpo_Cart_rank.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Cart_rank::MPO_Cart_rank() : MPO_Cartesian(MPO_Comm()), coords(nullptr), rank(nullptr) {}

MPO_Cart_rank::MPO_Cart_rank(MPO_Comm comm, const int* coords, int* rank) : MPO_Cartesian(comm), coords(coords), rank(rank) {}

std::ostream& MPO_Cart_rank::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "comm = " << comm;
    os << ", *coords";
    os << ", *rank";
    return endEcho(os);
}

std::ostream& MPO_Cart_rank::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Cart_rank::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, comm);
    return finishRestore(is);
}

int MPO_Cart_rank::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Cart_rank(comm, coords, rank);
}

}  // namespace MPO
