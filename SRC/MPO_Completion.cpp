#include "MPO_Completion.h"

#include "MPO_Initiator.h"
#include "MPO_ResourceGatherer.h"
#include "mpo_interface.h"

namespace MPO {

int MPO_Completion::checkPrerequisites() {
    checkRequestCountArray();
    checkRequestArray();
    return 0;
}

int MPO_Completion::checkRequestCountArray() { return checkCountOfRequests(count, requests); }

int MPO_Completion::checkRequestArray() {
    // MPI_Cancel needs a request; a wait or a test takes MPI_REQUEST_NULL as
    // done.
    Judge judge = &MPO_RequestRegistry::judgeCompletion;
    if (getId() == MPO_CALL_ID_CANCEL) judge = &MPO_RequestRegistry::judgeCancel;
    before = judgeRequests(requests, count, judge);
    // A wait that hangs leaves the server to report it: it is told of the
    // requests lost that the wait does not name.
    if (callMayBlock(getId())) MPO_Initiator::tellLostRequests();
    return 0;
}

int MPO_Completion::eraseRequest(int* outcount, int* indices) {
    Completed completed;
    if (outcount && indices) {
        completed.listed = indices;
        completed.n = *outcount;
    }
    retire(before, requests, count, completed);
    return 0;
}

void MPO_Completion::eraseAll() {
    Completed completed;
    completed.all = true;
    retire(before, requests, count, completed);
}

int MPO_Completion::eraseAfter(int rc, int* outcount, int* indices) {
    if (outputsSet(rc))
        eraseRequest(outcount, indices);
    else
        eraseAll();
    return rc;
}

void MPO_Completion::recordUse() {
    if (requests && *requests != MPI_REQUEST_NULL) our_request_traces->findAndAddUsage(*requests, getSourceLocation());
}

}  // namespace MPO
