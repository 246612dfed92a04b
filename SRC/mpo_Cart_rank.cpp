#include "mpo_Cart_rank.h"

#include <sstream>
#include <vector>

namespace MPO {

int MPO_Cart_rank::callNativeMPI() {
    checkPrerequisites();
    checkCoordinates();
    recordUsage();
    return PMPI_Cart_rank(comm, coords, rank);
}

// Periodic dimensions take any coordinate.  The grid is asked of the
// library only for a cartesian communicator.
int MPO_Cart_rank::checkCoordinates() {
    if (!coords || !checks::gateOpen(MPO_MSG_TYPE_ERROR)) return 0;
    const int n = gridDimensions();
    if (n < 1) return 0;
    // The grid's dims, periods and this process's coordinates, on the stack
    // for all but very large grids.
    const int kOnStack = 16;
    int onStack[3 * kOnStack];
    std::vector<int> onHeap(n > kOnStack ? 3 * static_cast<size_t>(n) : 0);
    int* gridDims = n > kOnStack ? onHeap.data() : onStack;
    int* periods = gridDims + n;
    int* own = periods + n;
    if (PMPI_Cart_get(comm, n, gridDims, periods, own) != MPI_SUCCESS) return 0;
    int result = 0;
    for (int i = 0; i < n; ++i) {
        if (periods[i]) continue;
        const int c = coords[i];
        if (c >= 0 && c < gridDims[i]) continue;
        std::ostringstream detail;
        detail << ": coordinate(" << i << ")"
               << (c < 0 ? " less than 0 in non-periodic dimension!" : " out of range in non-periodic dimension!");
        const TEPLAX_ERR_CODES code = c < 0 ? ERR_COORDINATE_NEGATIVE : ERR_COORDINATE_OUT_OF_RANGE;
        result = checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, code, detail.str(), history());
    }
    return result;
}

}  // namespace MPO
