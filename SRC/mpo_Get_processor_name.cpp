#include "mpo_Get_processor_name.h"

namespace MPO {

int MPO_Get_processor_name::checkPrerequisites() { return 0; }

// Passed through unchecked: the call only shows in the server's trace.
int MPO_Get_processor_name::callNativeMPI() {
    return PMPI_Get_processor_name(name, resultlen);
}

}  // namespace MPO
