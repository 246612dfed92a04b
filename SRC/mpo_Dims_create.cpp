#include "mpo_Dims_create.h"

#include <sstream>

#include "mpo-envvar.h"

namespace MPO {

int MPO_Dims_create::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Dims_create(nnodes, ndims, dims);
}

// The entries given (positive) must multiply to a divisor of nnodes, which
// the entries to be filled (0) then share out; with none to fill, their
// product must be nnodes itself.  The product is taken in 64 bits and
// stops growing at a bound far beyond any int, where it divides no nnodes
// but 0.
int MPO_Dims_create::checkPrerequisites() {
    if (DEBUG_MODE < 0) return 0;
    // Without the array there are no entries to judge.
    if (ndims > 0 && !dims) return checks::checkArray(*this, dims, ndims, "dims", {});
    int result = 0;
    int zeros = 0;
    long long product = 1;
    for (int i = 0; i < ndims; ++i) {
        const int d = dims[i];
        if (d == 0) {
            ++zeros;
            continue;
        }
        if (d < 0) {
            std::ostringstream detail;
            detail << ": dim[" << i << "] less than 0 !";
            result = checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_DIMENSION_NEGATIVE, detail.str(), {});
            continue;
        }
        product = timesCapped(product, d);
        if (product > nnodes)
            result = checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_DIMENSION_TOO_BIG,
                                           ": Number of nodes in dims greater than nnodes!", {});
    }
    const bool bounded = product == kMaxProduct;
    if (bounded ? nnodes != 0 : nnodes % product != 0) {
        std::ostringstream detail;
        detail << ": Nnodes=" << nnodes << " is not a multiple of the product of entries in dims (="
               << (bounded ? "more than " : "") << product << ") !";
        result = checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_NODES_NOT_MULTIPLE_OF_DIMS, detail.str(), {});
    }
    // Every entry given: legal only when they make up exactly nnodes.
    if (zeros == 0 && ndims >= 0 && product != nnodes && checks::gateOpen(MPO_MSG_TYPE_WARNING))
        result = checks::reportFinding(*this, MPO_MSG_TYPE_WARNING, WARN_DIMENSION_ZERO,
                                       ": No entries in dims to be set!", {});
    return result;
}

}  // namespace MPO
