// Family base of the cartesian topology calls.
#ifndef MPO_CARTESIAN_H
#define MPO_CARTESIAN_H

#include <string>

#include "MPO_Communicatorhandler.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Cartesian : public MPO_Communicatorhandler {
public:
    MPO_Cartesian() {}
    MPO_Cartesian(MPO_Comm comm) : MPO_Communicatorhandler(comm) {}
    ~MPO_Cartesian() override {}
    int getFamilyId() const override { return FAMILY_ID_CALLOBJECT; }
    int checkPrerequisites() override;
    virtual int checkCommCartesian();
};

}  // namespace MPO

#endif
