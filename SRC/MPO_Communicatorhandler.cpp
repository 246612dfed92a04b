/*
 * Checks a call's communicator beforehand and, after a successful creating call, enters the new
 * communicator into the shared registry our_comms and its traces. registerCreated looks at the
 * result code and supplies the call's own communicator as parent; enterCreated does the entering
 * and needs no call object.
 */
#include "MPO_Communicatorhandler.h"

#include "MPO_Checks.h"
#include "MPO_Errhandlers.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"

namespace MPO {

MPO_Communicatorhandler::MPO_Communicatorhandler() {}

MPO_Communicatorhandler::MPO_Communicatorhandler(MPO_Comm comm)
    : comm(comm) {}

int MPO_Communicatorhandler::checkPrerequisites() {
    checkComm();
    // The code from checkComm is dropped, so a finding does not show in this return value.
    return 0;
}

int MPO_Communicatorhandler::checkComm() {
    return checks::checkCommunicator(*this, comm, checks::kCommCanonical, {checks::commHistory(comm, "comm")});
}

void MPO_Communicatorhandler::registerCreated(int result, const MPI_Comm* newcomm) {
    // The result is tested first because a failed call may leave *newcomm unset.
    if (result == MPI_SUCCESS) enterCreated(newcomm, comm, getSourceLocation());
}

void MPO_Communicatorhandler::enterCreated(const MPI_Comm* newcomm, const MPO_Comm& parent,
                                           const MPO_SourceLocation& where) {
    if (!newcomm || *newcomm == MPI_COMM_NULL) return;
    const MPO_Comm created(*newcomm);
    our_comms.insert(created);
    our_comm_traces->addAndSetCreation(created, where);
    our_comm_traces->findAndTryAddDependendency(created, parent);
    // The library gives a new communicator its parent's error handler.
    MPO_Errhandlers::countInherited(created);
}

}  // namespace MPO
