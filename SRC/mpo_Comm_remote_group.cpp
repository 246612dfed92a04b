/*
 * Checks the variable for the group, records the usage and registers the group that the real call
 * returns.
 */
#include "mpo_Comm_remote_group.h"

#include "MPO_Groupconstructor.h"

namespace MPO {

int MPO_Comm_remote_group::callNativeMPI() {
    checkPrerequisites();
    checks::checkPointer(*this, group, "group", history());
    recordUsage();
    return followHandles([&] { return PMPI_Comm_remote_group(comm, group); });
}

// As the groups that the group constructors make.
int MPO_Comm_remote_group::followHandles(const RealFunction& real) {
    const int result = real();
    // Only a successful call is sure to have written a valid handle.
    if (result == MPI_SUCCESS) MPO_Groupconstructor::enterCreated(group, getSourceLocation());
    return result;
}

}  // namespace MPO
