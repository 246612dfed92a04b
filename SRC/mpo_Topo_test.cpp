#include "mpo_Topo_test.h"

#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"

namespace MPO {

int MPO_Topo_test::checkPrerequisites() { return 0; }

// Any communicator may be asked for its topology: nothing is judged.
int MPO_Topo_test::callNativeMPI() {
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return PMPI_Topo_test(comm, status);
}

}  // namespace MPO
