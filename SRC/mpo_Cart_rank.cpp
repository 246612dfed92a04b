#include "mpo_Cart_rank.h"

#include <sstream>
#include <vector>

#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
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
    checkCoordinates();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return PMPI_Cart_rank(comm, coords, rank);
}

// Periodic dimensions take any coordinate.  The grid is asked of the
// library only for a cartesian communicator.
int MPO_Cart_rank::checkCoordinates() {
    if (!coords || !checks::gateOpen(MPO_MSG_TYPE_ERROR)) return 0;
    const int n = gridDimensions();
    if (n < 1) return 0;
    const int kOnStack = 16;
    int dimsOnStack[kOnStack], periodsOnStack[kOnStack], ownOnStack[kOnStack];
    std::vector<int> onHeap;
    int *gridDims = dimsOnStack, *periods = periodsOnStack, *own = ownOnStack;
    if (n > kOnStack) {
        onHeap.resize(3 * static_cast<size_t>(n));
        gridDims = onHeap.data();
        periods = gridDims + n;
        own = periods + n;
    }
    if (PMPI_Cart_get(comm, n, gridDims, periods, own) != MPI_SUCCESS) return 0;
    int result = 0;
    for (int i = 0; i < n; ++i) {
        if (periods[i]) continue;
        const int c = coords[i];
        if (c >= 0 && c < gridDims[i]) continue;
        std::ostringstream detail;
        detail << ": coordinate(" << i << ")"
               << (c < 0 ? " less than 0 in non-periodic dimension!" : " out of range in non-periodic dimension!");
        result = checks::reportFinding(*this, MPO_MSG_TYPE_ERROR,
                                       c < 0 ? ERR_COORDINATE_NEGATIVE : ERR_COORDINATE_OUT_OF_RANGE, detail.str(),
                                       {checks::commHistory(comm, "comm")});
    }
    return result;
}

}  // namespace MPO
