// Family base of the group queries and MPI_Group_free: the check of their
// groups and the record of their use.
#ifndef MPO_GROUPHANDLER_H
#define MPO_GROUPHANDLER_H

#include <string>

#include "MPO_Callobject.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Grouphandler : public MPO_Callobject {
public:
    MPO_Grouphandler();
    MPO_Grouphandler(MPO_Group group1, MPO_Group group2, int numGroups);
    ~MPO_Grouphandler() override {}
    int getFamilyId() const override { return FAMILY_ID_CALLOBJECT; }
    int checkPrerequisites() override;
    virtual int checkGroup(int which);
    virtual int checkGroup2(int which);

protected:
    // The use of the call's groups, before the real call.
    void recordUsage();

    MPO_Group group1;
    MPO_Group group2;
    int numGroups;
};

}  // namespace MPO

#endif
