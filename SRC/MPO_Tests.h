// Family base of the four test calls: the twin of MPO_Completion, with the
// call's flag (the outcount of MPI_Testsome), which says what completed.
#ifndef MPO_TESTS_H
#define MPO_TESTS_H

#include <string>

#include "MPO_Requestcall.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Tests : public MPO_Requestcall {
public:
    MPO_Tests();
    MPO_Tests(int count, MPI_Request* requests, int* flag);
    ~MPO_Tests() override {}
    int getFamilyId() const override { return FAMILY_ID_CALLOBJECT; }
    int checkPrerequisites() override;
    virtual int checkRequestCountArray();
    virtual int checkRequestArray();
    // Retires what the real call completed: every non-persistent request
    // the library took out of its variable, and, when the flag is set, the
    // persistent requests at the first *outcount positions of indices
    // (indices null: every position).
    virtual int eraseRequest(int* outcount, int* indices);

protected:
    // After the real call that returned rc: outputs it did not set count
    // as a completion of every persistent request.
    int eraseAfter(int rc, int* outcount, int* indices);

    int count;
    MPI_Request* requests;
    int* flag;
    // The handles as they stood before the real call.
    Slot* before = nullptr;
};

}  // namespace MPO

#endif
