/*
 * Checks the communicator, records its use at the call's source location, then deletes the
 * attribute through MPO_SelfAttributes, which is handed PMPI_Attr_delete as the function to use.
 */
#include "mpo_Attr_delete.h"

#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_SelfAttributes.h"
#include "MPO_Space.h"

namespace MPO {

int MPO_Attr_delete::checkPrerequisites() {
    checkComm();
    return 0;
}

int MPO_Attr_delete::checkComm() {
    return checks::checkCommunicator(*this, comm, checks::kCommSpaced, {checks::commHistory(comm, "comm")});
}

int MPO_Attr_delete::callNativeMPI() {
    // The returned value is ignored, so it cannot hold back the deletion.
    checkPrerequisites();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return MPO_SelfAttributes::remove(PMPI_Attr_delete, comm, keyval);
}

}  // namespace MPO
