#include "MPO_Starts.h"

#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"

namespace MPO {

MPO_Starts::MPO_Starts() : count(-1), requests(nullptr) {}

MPO_Starts::MPO_Starts(int count, MPI_Request* requests)
    : count(count), requests(requests) {}

int MPO_Starts::checkPrerequisites() {
    checkRequestCountArray();
    checkRequestArray();
    return 0;
}

int MPO_Starts::checkRequestCountArray() { return checkCountOfRequests(count, requests); }

int MPO_Starts::checkRequestArray() {
    const MPO_RequestRegistry& registered = registry();
    int result = ERR_SUCCESS;
    for (int i = 0; i < size(); ++i) {
        const MPO_RequestRegistry::Finding f = registered.judgeStart(requests[i]);
        if (f != MPO_RequestRegistry::Finding::None) result = reportElement(f, i, requests[i]);
    }
    return result;
}

void MPO_Starts::recordUsage() {
    for (int i = 0; i < size(); ++i)
        if (requests[i] != MPI_REQUEST_NULL) our_request_traces->findAndAddUsage(requests[i], getSourceLocation());
}

// A persistent request keeps its handle across starts.
void MPO_Starts::activate() {
    MPO_RequestRegistry& registered = registry();
    for (int i = 0; i < size(); ++i) registered.started(requests[i]);
}

}  // namespace MPO
