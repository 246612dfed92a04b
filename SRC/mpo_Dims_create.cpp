#include "mpo_Dims_create.h"

#include <sstream>

#include "MPO_Checks.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Dims_create::MPO_Dims_create() : MPO_Cartesian(MPO_Comm()), nnodes(-1), ndims(-1), dims(nullptr) {}

MPO_Dims_create::MPO_Dims_create(int nnodes, int ndims, int* dims) : MPO_Cartesian(MPO_Comm()), nnodes(nnodes), ndims(ndims), dims(dims) {}

std::ostream& MPO_Dims_create::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "nnodes = " << nnodes;
    os << ", ndims = " << ndims;
    os << ", *dims";
    return endEcho(os);
}

std::ostream& MPO_Dims_create::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, nnodes);
    serial::writeInt(os, ndims);
    return os;
}

std::istream& MPO_Dims_create::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, nnodes) && serial::readInt(is, ndims);
    return finishRestore(is);
}

int MPO_Dims_create::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Dims_create(nnodes, ndims, dims);
}

// No communicator: only the dimensions are judged.
int MPO_Dims_create::checkPrerequisites() {
    checkDimsArray();
    return 0;
}

// The entries given (positive) must multiply to a divisor of nnodes, which
// the entries to be filled (0) then share out; with none to fill, their
// product must be nnodes itself.  The product is taken in 64 bits and
// stops growing at a bound far beyond any int, where it divides no nnodes
// but 0.
int MPO_Dims_create::checkDimsArray() {
    if (DEBUG_MODE < 0) return 0;
    // Without the array there are no entries to judge.
    if (ndims > 0 && !dims) return checks::checkArray(*this, dims, ndims, "dims", {});
    const long long bound = 1LL << 62;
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
        product = product > bound / d ? bound : product * d;
        if (product > nnodes)
            result = checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_DIMENSION_TOO_BIG,
                                           ": Number of nodes in dims greater than nnodes!", {});
    }
    const bool bounded = product == bound;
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
