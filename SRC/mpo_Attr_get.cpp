/*
 * Checks the communicator and records its use, then leaves the query to getAttribute, which
 * chooses between the real world and the mapped communicator by the key.
 */
#include "mpo_Attr_get.h"

#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-world.h"

namespace MPO {

int MPO_Attr_get::checkPrerequisites() {
    checkComm();
    return 0;
}

int MPO_Attr_get::checkComm() {
    return checks::checkCommunicator(*this, comm, checks::kCommSpaced, {checks::commHistory(comm, "comm")});
}

int MPO_Attr_get::callNativeMPI() {
    // Runs first so that comm is judged before the library is given it.
    checkPrerequisites();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    // The predefined keys are answered from the real world.
    return getAttribute(PMPI_Attr_get, comm, keyval, attribute_val, flag);
}

}  // namespace MPO
