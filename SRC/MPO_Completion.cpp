#include "MPO_Completion.h"

#include "MPO_Initiator.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"

namespace MPO {

MPO_Completion::MPO_Completion() : count(-1), requests(nullptr) {}

MPO_Completion::MPO_Completion(int count, MPI_Request* requests)
    : count(count), requests(requests) {}

int MPO_Completion::checkPrerequisites() {
    checkRequestCountArray();
    checkRequestArray();
    return 0;
}

int MPO_Completion::checkRequestCountArray() { return checkCountOfRequests(count, requests); }

int MPO_Completion::checkRequestArray() {
    // MPI_Cancel needs a request; a wait takes MPI_REQUEST_NULL as done.
    Judge judge = &MPO_RequestRegistry::judgeCompletion;
    if (getId() == MPO_CALL_ID_CANCEL) judge = &MPO_RequestRegistry::judgeCancel;
    before = judgeRequests(requests, count, judge);
    // A wait that hangs leaves the server to report it: it is told of the
    // requests lost that the wait does not name.
    if (getId() != MPO_CALL_ID_CANCEL) MPO_Initiator::tellLostRequests();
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

void MPO_Completion::recordUse() {
    if (requests && *requests != MPI_REQUEST_NULL) our_request_traces->findAndAddUsage(*requests, getSourceLocation());
}

}  // namespace MPO
