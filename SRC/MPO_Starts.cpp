#include "MPO_Starts.h"

#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"

namespace MPO {

int MPO_Starts::checkPrerequisites() {
    checkRequestCountArray();
    checkRequestArray();
    return 0;
}

int MPO_Starts::checkRequestCountArray() { return checkCountOfRequests(count, requests); }

// A request that the same call starts at an earlier position is active by
// the time the later one is started.
int MPO_Starts::checkRequestArray() {
    MPO_RequestRegistry& registered = registry();
    int result = ERR_SUCCESS;
    for (int i = 0; i < size(); ++i) {
        MPO_RequestRegistry::Finding f = settle(registered.judgeStart(requests[i]), requests[i]);
        registered.named(requests[i]);
        const bool again = startedBefore(i);
        if (f == MPO_RequestRegistry::Finding::None && again) f = MPO_RequestRegistry::Finding::StillActive;
        if (f != MPO_RequestRegistry::Finding::None) result = reportElement(f, i, requests[i]);
    }
    return result;
}

bool MPO_Starts::startedBefore(int i) {
    if (i == 0) {
        s_seen.clear();
        if (size() < 2) return false;
    }
    const MPI_Request handle = requests[i];
    if (handle == MPI_REQUEST_NULL) return false;
    // Few requests are compared one by one; more through a table.
    if (size() <= kFewRequests) {
        for (int k = 0; k < i; ++k)
            if (requests[k] == handle) return true;
        return false;
    }
    return !s_seen.insert(handle).second;
}

std::unordered_set<MPI_Request> MPO_Starts::s_seen;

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
