/*
 * Checks and records the one or two groups of a call, as numGroups says; with the default -1
 * neither happens, and with 1 only group1 is checked and recorded, though group2 is handed along.
 */
#include "MPO_Grouphandler.h"

#include "MPO_Groupchecks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"

namespace MPO {

int MPO_Grouphandler::checkPrerequisites() {
    if (numGroups >= 1) checkGroup(0);
    if (numGroups >= 2) checkGroup2(0);
    return 0;
}

int MPO_Grouphandler::checkGroup(int /*which*/) { return groups::checkArgument(*this, 1, group1, group2); }
int MPO_Grouphandler::checkGroup2(int /*which*/) { return groups::checkArgument(*this, 2, group1, group2); }

void MPO_Grouphandler::recordUsage() {
    if (numGroups >= 1) our_group_traces->findAndAddUsage(group1, getSourceLocation());
    if (numGroups >= 2) our_group_traces->findAndAddUsage(group2, getSourceLocation());
}

}  // namespace MPO
