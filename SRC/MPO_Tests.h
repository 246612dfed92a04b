// Family base of the four test calls.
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
    virtual int eraseRequest(int* outcount, int* indices);

protected:
    int count;
    MPI_Request* requests;
    int* flag;
};

}  // namespace MPO

#endif
