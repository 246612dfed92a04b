/*
 * Checks the communicator, records its use, then stores the attribute through MPO_SelfAttributes,
 * which is handed PMPI_Attr_put as the function to use.
 */
#include "mpo_Attr_put.h"

#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_SelfAttributes.h"
#include "MPO_Space.h"

namespace MPO {

int MPO_Attr_put::checkPrerequisites() {
    // The result of the check is dropped and 0 returned whatever it was.
    checkComm();
    return 0;
}

int MPO_Attr_put::checkComm() {
    return checks::checkCommunicator(*this, comm, checks::kCommSpaced, {checks::commHistory(comm, "comm")});
}

int MPO_Attr_put::callNativeMPI() {
    checkPrerequisites();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return MPO_SelfAttributes::set(PMPI_Attr_put, comm, keyval, attribute_val);
}

}  // namespace MPO
