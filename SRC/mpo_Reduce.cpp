#include "mpo_Reduce.h"

namespace MPO {

int MPO_Reduce::callNativeMPI() { return checkThenCall(PMPI_Reduce, sendbuf, recvbuf, count, datatype, op, root, comm); }

// On an intercommunicator the processes that pass MPI_PROC_NULL take no
// part: none of their other arguments is significant.
int MPO_Reduce::checkPrerequisites2() {
    const RootRole role = rootRole(root);
    const bool takesPart = role != RootRole::Idle;
    checkInPlace(sendbuf, "sendbuf", InPlace::AtRoot, true, role == RootRole::IntraRoot);
    checkInPlace(recvbuf, "recvbuf", InPlace::Never, role == RootRole::IntraRoot);
    if (takesPart) {
        checkCount(count, MSG_COUNT);
        checkReductionDatatype(count, datatype, op, KIND_OF_COLLECTIVE_CALL_REDUCE);
    }
    checkRoot(root);
    if (takesPart) checkOp(op);
    return 0;
}

}  // namespace MPO
