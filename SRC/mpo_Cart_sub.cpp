#include "mpo_Cart_sub.h"

#include "MPO_BlockingSpan.h"

namespace MPO {

// This library follows both pointers without testing them, except
// remain_dims of a grid of no dimensions, which has no entry to read.  Of
// a communicator that is no usable grid it reads remain_dims all the same.
int MPO_Cart_sub::callNativeMPI() {
    checkPrerequisites();
    const int entries = remain_dims ? 1 : isCartesian() ? gridDimensions() : 1;
    checks::checkArray(*this, remain_dims, entries, "remain_dims", history());
    checks::checkPointer(*this, newcomm, "newcomm", history());
    if ((!remain_dims && entries > 0) || !newcomm) {
        recordUsage();
        return checks::refuseArgument(comm);
    }
    const int result = followHandles([&] { return realBlockingCall(PMPI_Cart_sub, comm, remain_dims, newcomm); });
    recordUsage();
    return result;
}

int MPO_Cart_sub::followHandles(const RealFunction& real) {
    const int result = real();
    registerCreated(result, newcomm);
    return result;
}

}  // namespace MPO
