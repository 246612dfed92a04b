#include "mpo_Cart_shift.h"

#include <sstream>

namespace MPO {

int MPO_Cart_shift::callNativeMPI() {
    checkPrerequisites();
    checkDirection();
    recordUsage();
    return PMPI_Cart_shift(comm, direction, disp, rank_source, rank_dest);
}

// A direction names one of the grid's dimensions; the library does not
// refuse one past the last and answers from beyond its own arrays.
int MPO_Cart_shift::checkDirection() {
    if (!checks::gateOpen(MPO_MSG_TYPE_ERROR)) return 0;
    std::ostringstream detail;
    if (direction < 0) {
        detail << ": Direction = " << direction << " less than 0 !";
        return checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_DIMENSION_NEGATIVE, detail.str(), history());
    }
    if (!isCartesian()) return 0;
    const int n = gridDimensions();
    if (direction < n) return 0;
    detail << ": Direction = " << direction << " is not a dimension of the grid (ndims = " << n << ") !";
    return checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_DIMENSION_TOO_BIG, detail.str(), history());
}

}  // namespace MPO
