#include "MPO_Groupconstructor.h"

#include "MPO_ResourceGatherer.h"

namespace MPO {

MPO_Groupconstructor::MPO_Groupconstructor() : newgroup(nullptr), numGroups(-1) {}

MPO_Groupconstructor::MPO_Groupconstructor(MPO_Group group1, MPO_Group group2, MPI_Group* newgroup, int numGroups)
    : group1(group1), group2(group2), newgroup(newgroup), numGroups(numGroups) {}

int MPO_Groupconstructor::checkPrerequisites() { return 0; }

int MPO_Groupconstructor::checkGroup(int /*which*/) { return 0; }
int MPO_Groupconstructor::checkGroup2(int /*which*/) { return 0; }
// The new group enters the registry with its creation and the groups it was
// made from; MPI_GROUP_EMPTY, which a constructor may hand back, is
// predefined and never recorded as created.
int MPO_Groupconstructor::insertGroup() {
    if (!enterCreated(newgroup, getSourceLocation())) return 0;
    const MPO_Group created(*newgroup);
    if (numGroups >= 1) our_group_traces->findAndTryAddDependendency(created, group1);
    if (numGroups >= 2) our_group_traces->findAndTryAddDependendency(created, group2);
    return 0;
}

bool MPO_Groupconstructor::enterCreated(const MPI_Group* newgroup, const MPO_SourceLocation& where) {
    if (!newgroup || *newgroup == MPI_GROUP_NULL || *newgroup == MPI_GROUP_EMPTY) return false;
    const MPO_Group created(*newgroup);
    our_groups.insert(created);
    our_group_traces->addAndSetCreation(created, where);
    return true;
}

}  // namespace MPO
