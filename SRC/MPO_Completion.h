// Family base of the wait calls, cancel and request free: the count and the
// requests judged before the real call, against a snapshot of the handles,
// and the requests the call completed retired after it.
#ifndef MPO_COMPLETION_H
#define MPO_COMPLETION_H

#include <string>

#include "MPO_Requestcall.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Completion : public MPO_Requestcall {
public:
    MPO_Completion();
    MPO_Completion(int count, MPI_Request* requests);
    ~MPO_Completion() override {}
    int getFamilyId() const override { return FAMILY_ID_CALLOBJECT; }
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
    // MPI_Cancel: the use of its request in the tracker.
    void recordUse();

    int count;
    MPI_Request* requests;
    // The handles as they stood before the real call.
    Slot* before = nullptr;
};

}  // namespace MPO

#endif
