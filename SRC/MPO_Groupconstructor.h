// Family base of the calls that make a new group.
#ifndef MPO_GROUPCONSTRUCTOR_H
#define MPO_GROUPCONSTRUCTOR_H

#include <string>

#include "MPO_Callobject.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Groupconstructor : public MPO_Callobject {
public:
    MPO_Groupconstructor();
    MPO_Groupconstructor(MPO_Group group1, MPO_Group group2, MPI_Group* newgroup, int numGroups);
    ~MPO_Groupconstructor() override {}
    int getFamilyId() const override { return FAMILY_ID_CALLOBJECT; }
    int checkPrerequisites() override;
    virtual int checkGroup(int which);
    virtual int checkGroup2(int which);
    virtual int insertGroup();

    // A group that a call handed out enters the registry with its creation
    // at where; MPI_GROUP_NULL and the predefined MPI_GROUP_EMPTY enter
    // nothing (false).  Shared with the calls that pass through.
    static bool enterCreated(const MPI_Group* newgroup, const MPO_SourceLocation& where);

protected:
    MPO_Group group1;
    MPO_Group group2;
    MPI_Group* newgroup;
    int numGroups;
};

}  // namespace MPO

#endif
