// Family base of MPI_Start and MPI_Startall.
#ifndef MPO_STARTS_H
#define MPO_STARTS_H

#include <string>

#include "MPO_Requestcall.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Starts : public MPO_Requestcall {
public:
    MPO_Starts();
    MPO_Starts(int count, MPI_Request* requests);
    ~MPO_Starts() override {}
    int getFamilyId() const override { return FAMILY_ID_CALLOBJECT; }
    int checkPrerequisites() override;
    virtual int checkRequestCountArray();
    virtual int checkRequestArray();

protected:
    int count;
    MPI_Request* requests;
};

}  // namespace MPO

#endif
