#include "mpo_Cart_coords.h"

#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Cart_coords::MPO_Cart_coords() : MPO_Cartesian(MPO_Comm()), rank(-2), maxdims(-1), coords(nullptr) {}

MPO_Cart_coords::MPO_Cart_coords(MPO_Comm comm, int rank, int maxdims, int* coords) : MPO_Cartesian(comm), rank(rank), maxdims(maxdims), coords(coords) {}

std::ostream& MPO_Cart_coords::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "comm = " << comm;
    os << ", rank = " << rank;
    os << ", maxdims = " << maxdims;
    os << ", *coords";
    return endEcho(os);
}

std::ostream& MPO_Cart_coords::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, comm);
    serial::writeInt(os, rank);
    serial::writeInt(os, maxdims);
    return os;
}

std::istream& MPO_Cart_coords::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, comm) && serial::readInt(is, rank) && serial::readInt(is, maxdims);
    return finishRestore(is);
}

int MPO_Cart_coords::callNativeMPI() {
    checkPrerequisites();
    checkRank();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return PMPI_Cart_coords(comm, rank, maxdims, coords);
}

// Against the size of the communicator, not of its grid.
int MPO_Cart_coords::checkRank() { return checkRankOfComm(*this, comm, rank); }

}  // namespace MPO
