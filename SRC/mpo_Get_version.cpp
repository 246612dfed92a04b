#include "mpo_Get_version.h"

namespace MPO {

int MPO_Get_version::checkPrerequisites() { return 0; }

// Passed through unchecked: the call only shows in the server's trace.
int MPO_Get_version::callNativeMPI() {
    return PMPI_Get_version(version, subversion);
}

}  // namespace MPO
