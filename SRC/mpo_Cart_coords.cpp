#include "mpo_Cart_coords.h"

namespace MPO {

// Against the size of the communicator, not of its grid.
int MPO_Cart_coords::callNativeMPI() {
    checkPrerequisites();
    checkRankOfComm(*this, comm, rank);
    recordUsage();
    return PMPI_Cart_coords(comm, rank, maxdims, coords);
}

}  // namespace MPO
