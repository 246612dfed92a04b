/*
 * Runs the checks, then hands PMPI_Type_contiguous to checkNewtypeAndCall as a deferred call.
 */
#include "mpo_Type_contiguous.h"

namespace MPO {

int MPO_Type_contiguous::callNativeMPI() {
    checkPrerequisites();
    return checkNewtypeAndCall([&] { return PMPI_Type_contiguous(count, oldtype, newtype); });
}

}  // namespace MPO
