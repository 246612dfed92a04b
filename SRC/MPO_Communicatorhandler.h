// Family base of the communicator calls and their communicator check.
#ifndef MPO_COMMUNICATORHANDLER_H
#define MPO_COMMUNICATORHANDLER_H

#include <string>

#include "MPO_Callobject.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Communicatorhandler : public MPO_Callobject {
public:
    MPO_Communicatorhandler();
    MPO_Communicatorhandler(MPO_Comm comm);
    ~MPO_Communicatorhandler() override {}
    int getFamilyId() const override { return FAMILY_ID_CALLOBJECT; }
    int checkPrerequisites() override;
    virtual int checkComm();

protected:
    MPO_Comm comm;
};

}  // namespace MPO

#endif
