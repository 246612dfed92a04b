// Family base of the wait calls, cancel and request free.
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
    virtual int eraseRequest(int* outcount, int* indices);

protected:
    int count;
    MPI_Request* requests;
};

}  // namespace MPO

#endif
