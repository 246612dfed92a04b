// Family base of MPI_Start and MPI_Startall: the count and every request
// judged before the real call (a start of an active request refuses the
// call), the requests activated once it succeeded.
#ifndef MPO_STARTS_H
#define MPO_STARTS_H

#include <unordered_set>

#include "MPO_Requestcall.h"

namespace MPO {

class MPO_Starts : public MPO_Requestcall {
public:
    MPO_Starts() {}
    MPO_Starts(int count, MPI_Request* requests) : count(count), requests(requests) {}
    int checkPrerequisites() override;
    virtual int checkRequestCountArray();
    virtual int checkRequestArray();

protected:
    // The whole client side around the real call: checks, usage records,
    // the call, and the activation of what it started.
    template <class RealCall>
    int startWith(RealCall real) {
        checkPrerequisites();
        if (refused) return refuseRequests();
        recordUsage();
        const int rc = real();
        if (rc == MPI_SUCCESS) activate();
        return rc;
    }
    void recordUsage();
    void activate();
    // The requests the call names: none for a negative count or a null
    // array.
    int size() const { return requests && count > 0 ? count : 0; }
    // Whether the request at position i stands at an earlier position too;
    // asked for i = 0, 1, ... in turn.
    bool startedBefore(int i);
    static const int kFewRequests = 16;
    static std::unordered_set<MPI_Request> s_seen;  // reused from call to call

    int count = -1;
    MPI_Request* requests = nullptr;
};

}  // namespace MPO

#endif
