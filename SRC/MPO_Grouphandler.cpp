#include "MPO_Grouphandler.h"

namespace MPO {

MPO_Grouphandler::MPO_Grouphandler() : numGroups(-1) {}

MPO_Grouphandler::MPO_Grouphandler(MPO_Group group1, MPO_Group group2, int numGroups)
    : group1(group1), group2(group2), numGroups(numGroups) {}

int MPO_Grouphandler::checkPrerequisites() { return 0; }

int MPO_Grouphandler::checkGroup(int /*which*/) { return 0; }
int MPO_Grouphandler::checkGroup2(int /*which*/) { return 0; }

}  // namespace MPO
