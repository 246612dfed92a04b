/*
 * Runs the inherited checks and records the usage before the real call.
 */
#include "mpo_Cartdim_get.h"

namespace MPO {

int MPO_Cartdim_get::callNativeMPI() {
    checkPrerequisites();
    recordUsage();
    return PMPI_Cartdim_get(comm, ndims);
}

}  // namespace MPO
