/*
 * Checks maxdims and the three output arrays, records the usage and asks the library for the grid.
 */
#include "mpo_Cart_get.h"

namespace MPO {

int MPO_Cart_get::callNativeMPI() {
    checkPrerequisites();
    checkMaxDims();
    checks::checkArrays(*this, maxdims, {{dims, "dims"}, {periods, "periods"}, {coords, "coords"}}, history());
    recordUsage();
    return PMPI_Cart_get(comm, maxdims, dims, periods, coords);
}

int MPO_Cart_get::checkMaxDims() {
    // A negative maxdims is an error and 0 only a warning; 2 passes both tests and gives 0.
    if (maxdims < 0) return checkNotNegative(*this, comm, maxdims, ERR_DIMENSION_NEGATIVE, ": Maxdims less than 0 !");
    if (maxdims == 0 && checks::gateOpen(MPO_MSG_TYPE_WARNING))
        return checks::reportFinding(*this, MPO_MSG_TYPE_WARNING, WARN_DIMENSION_ZERO, "Maxdims = 0 !", history());
    return 0;
}

}  // namespace MPO
