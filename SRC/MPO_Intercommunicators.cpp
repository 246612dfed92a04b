#include "MPO_Intercommunicators.h"

#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"

namespace MPO {

int MPO_Intercommunicators::checkPrerequisites() {
    checkComm();
    checkCommIntercomm();
    return 0;
}

// A null or unknown communicator has had its finding; the library is not
// asked about it, so it draws no second one.
int MPO_Intercommunicators::checkCommIntercomm() {
    if (!checks::commUsable(comm) || !checks::gateOpen(MPO_MSG_TYPE_ERROR)) return 0;
    int flag = 0;
    PMPI_Comm_test_inter(comm, &flag);
    if (flag) return 0;
    return checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_COMM_NOT_INTERCOMM,
                                 ": Communicator is no inter-communicator !", history());
}

void MPO_Intercommunicators::recordUsage() { our_comm_traces->findAndAddUsage(comm, getSourceLocation()); }

}  // namespace MPO
