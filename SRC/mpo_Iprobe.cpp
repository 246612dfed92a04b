/*
 * Checks and records an MPI_Iprobe call, then returns PMPI_Iprobe's result unchanged.
 */
#include "mpo_Iprobe.h"

namespace MPO {

int MPO_Iprobe::callNativeMPI() {
    checkPrerequisites();
    recordUsage();
    return PMPI_Iprobe(source, tag, comm, flag, status);
}

}  // namespace MPO
