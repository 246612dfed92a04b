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
// the time the later one is started.  A start of an active request is
// refused: the library would start the communication a second time (the
// peer then gets a message it never asked for) and, for one request twice
// in one MPI_Startall, leave it in a state that no wait ends.
int MPO_Starts::checkRequestArray() {
    using F = MPO_RequestRegistry::Finding;
    MPO_RequestRegistry& registered = registry();
    int result = ERR_SUCCESS;
    for (int i = 0; i < size(); ++i) {
        F f = settle(registered.judgeStart(requests[i]), requests[i]);
        registered.named(requests[i]);
        const bool again = startedBefore(i);
        if (f == F::None && again) f = F::StillActive;
        if (f == F::StillActive) refused = true;
        if (f != F::None) result = reportElement(f, i, requests[i]);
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
