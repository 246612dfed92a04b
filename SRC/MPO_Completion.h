// Family base of the wait calls, cancel and request free, and root of the
// test calls' family: the count and the requests judged before the real
// call, against a snapshot of the handles, and the requests the call
// completed retired after it.
#ifndef MPO_COMPLETION_H
#define MPO_COMPLETION_H

#include "MPO_Requestcall.h"

namespace MPO {

class MPO_Completion : public MPO_Requestcall {
public:
    MPO_Completion() {}
    MPO_Completion(int count, MPI_Request* requests) : count(count), requests(requests) {}
    int checkPrerequisites() override;
    virtual int checkRequestCountArray();
    virtual int checkRequestArray();
    // Retires what the real call completed: every non-persistent request
    // the library took out of its variable, and the persistent requests at
    // the first *outcount positions of indices (none for a null pointer or
    // MPI_UNDEFINED).
    virtual int eraseRequest(int* outcount, int* indices);

protected:
    // Retires what the real call completed when it reports every request
    // of the array complete (MPI_Wait, MPI_Waitall), or when its outputs
    // cannot be trusted (a persistent request then counts as completed).
    void eraseAll();
    // After the real call that returned rc (and returns it): eraseRequest
    // when the call set its outputs, else eraseAll.
    int eraseAfter(int rc, int* outcount, int* indices);
    // MPI_Cancel: the use of its request in the tracker.
    void recordUse();

    int count = -1;
    MPI_Request* requests = nullptr;
    // The handles as they stood before the real call.
    Slot* before = nullptr;
};

}  // namespace MPO

#endif
