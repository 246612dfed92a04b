#include "mpo_Cart_shift.h"

#include <sstream>

#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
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
    checkDirection();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return PMPI_Cart_shift(comm, direction, disp, rank_source, rank_dest);
}

// A direction names one of the grid's dimensions; the library does not
// refuse one past the last and answers from beyond its own arrays.
int MPO_Cart_shift::checkDirection() {
    if (!checks::gateOpen(MPO_MSG_TYPE_ERROR)) return 0;
    std::ostringstream detail;
    if (direction < 0) {
        detail << ": Direction = " << direction << " less than 0 !";
        return checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_DIMENSION_NEGATIVE, detail.str(),
                                     {checks::commHistory(comm, "comm")});
    }
    if (!isCartesian()) return 0;
    const int n = gridDimensions();
    if (direction < n) return 0;
    detail << ": Direction = " << direction << " is not a dimension of the grid (ndims = " << n << ") !";
    return checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_DIMENSION_TOO_BIG, detail.str(),
                                 {checks::commHistory(comm, "comm")});
}

}  // namespace MPO
