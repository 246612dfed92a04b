/*
 * Runs the inherited checks and records the usage of comm before asking the library.
 */
#include "mpo_Comm_size.h"

#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"

namespace MPO {

int MPO_Comm_size::callNativeMPI() {
    checkPrerequisites();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return PMPI_Comm_size(comm, size);
}

}  // namespace MPO
