/*
 * Checks and records a receive before PMPI_Recv runs through realBlockingCall.
 */
#include "mpo_Recv.h"

namespace MPO {

int MPO_Recv::callNativeMPI() {
    checkPrerequisites();
    recordUsage();
    return realBlockingCall(PMPI_Recv, buf, count, datatype, rank, tag, comm, status);
}

}  // namespace MPO
