/*
 * Splits a grid into subgrids: the pointers are tested first, and followHandles then wraps the
 * real call so that the new handle can be registered.
 */
#include "mpo_Cart_sub.h"

#include "MPO_BlockingSpan.h"

namespace MPO {

// This library follows both pointers without testing them.
int MPO_Cart_sub::callNativeMPI() {
    checkPrerequisites();
    checks::checkPointer(*this, remain_dims, "remain_dims", history());
    checks::checkPointer(*this, newcomm, "newcomm", history());
    // The checks above only report; this test is what ends the call. The usage is recorded on this
    // path too.
    if (!remain_dims || !newcomm) {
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
