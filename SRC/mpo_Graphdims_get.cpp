/*
 * Runs the inherited checks and records the usage before the real call.
 */
#include "mpo_Graphdims_get.h"

namespace MPO {

int MPO_Graphdims_get::callNativeMPI() {
    checkPrerequisites();
    recordUsage();
    return PMPI_Graphdims_get(comm, nnodes, nedges);
}

}  // namespace MPO
