/*
 * Checks the shape of the new grid and the pointer for the result, then makes the real call
 * through followHandles and records the usage last.
 */
#include "mpo_Cart_create.h"

#include "MPO_BlockingSpan.h"

namespace MPO {

int MPO_Cart_create::callNativeMPI() {
    checkPrerequisites();
    const int result = followHandles(
        [&] { return realBlockingCall(PMPI_Cart_create, comm, ndims, dims, periods, reorder, comm_cart); });
    recordUsage();
    return result;
}

int MPO_Cart_create::followHandles(const RealFunction& real) {
    const int result = real();
    // This has to follow real(), which is what fills in comm_cart.
    registerCreated(result, comm_cart);
    return result;
}

int MPO_Cart_create::checkPrerequisites() {
    checkNewGrid(ndims, dims, periods);
    return checks::checkPointer(*this, comm_cart, "comm_cart", history());
}

}  // namespace MPO
