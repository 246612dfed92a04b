// Family base of the calls that make a new group: the check of their input
// groups, of a rank list and of a triplet list, and the registration of
// the group a call handed out.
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
    // The group that a successful call handed out enters the registry.
    int followHandles(const RealFunction& real) override;
    // The checks of a call's further arguments (rank and triplet lists).
    virtual int checkPrerequisites2() { return 0; }
    // The variable that receives the new group.
    int checkNewgroup();

    // A group that a call handed out counts one more reference of it.  The
    // first reference of a group records its creation at where and returns
    // true; a further one (this MPI hands out one handle again and again)
    // is recorded as a use.  MPI_GROUP_NULL enters nothing; the predefined
    // MPI_GROUP_EMPTY counts its reference but is never recorded as
    // created.  Shared with the calls that pass through and with
    // MPI_Comm_remote_group.
    static bool enterCreated(const MPI_Group* newgroup, const MPO_SourceLocation& where);

protected:
    // The count check of n, named countName; a zero count's warning ends
    // with remark.  Returns 20, 22 or 0.
    int checkCountGroup(int n, const std::string& countName, const std::string& remark);
    // The check of the rank list of MPI_Group_incl and MPI_Group_excl
    // against group1.  Returns 1.
    int checkRankArray(int n, const int* ranks);
    // The check of the triplet list of MPI_Group_range_incl and
    // MPI_Group_range_excl against group1.  Returns the code of the last
    // finding, or 0.
    int checkRangeArray(int n, const int (*ranges)[3]);
    // This library reads the triplets without testing for null: the two
    // calls then return checks::refuseArgument() in place of the real call.
    static bool rangesRefused(int n, const int (*ranges)[3]) { return n > 0 && !ranges; }
    // The use of the input groups, before the real call.
    void recordUsage();

    MPO_Group group1;
    MPO_Group group2;
    MPI_Group* newgroup;
    int numGroups;
};

}  // namespace MPO

#endif
