#include "MPO_Groupconstructor.h"

namespace MPO {

MPO_Groupconstructor::MPO_Groupconstructor() : newgroup(nullptr), numGroups(-1) {}

MPO_Groupconstructor::MPO_Groupconstructor(MPO_Group group1, MPO_Group group2, MPI_Group* newgroup, int numGroups)
    : group1(group1), group2(group2), newgroup(newgroup), numGroups(numGroups) {}

int MPO_Groupconstructor::checkPrerequisites() { return 0; }

int MPO_Groupconstructor::checkGroup(int /*which*/) { return 0; }
int MPO_Groupconstructor::checkGroup2(int /*which*/) { return 0; }
int MPO_Groupconstructor::insertGroup() { return 0; }

}  // namespace MPO
