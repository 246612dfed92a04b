#include "mpo_Group_free.h"

#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"

namespace MPO {

int MPO_Group_free::checkGroupDel() {
    if (!group || !checks::gateOpen(MPO_MSG_TYPE_ERROR)) return 0;
    const MPO_Group freed(*group);
    const char* detail = nullptr;
    if (*group == MPI_GROUP_NULL)
        detail = ": Group to free is already MPI_GROUP_NULL !";
    else if (*group == MPI_GROUP_EMPTY && groupReferences(*group) == 0)
        detail = ": MPI_GROUP_EMPTY is freed more often than it was handed out!";
    else if (!groupKnown(*group))
        detail = ": Group not valid!";
    if (!detail) return 0;
    // The library fails on MPI_GROUP_NULL: an error, as for any group it
    // cannot free.
    const TEPLAX_ERR_CODES code = *group == MPI_GROUP_NULL ? WARN_GROUP_NULL : ERR_GROUP_NOT_VALID;
    checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, code, detail, {checks::groupHistory(freed, "group")});
    return 0;
}

int MPO_Group_free::callNativeMPI() {
    if (group) checkPrerequisites();
    return followHandles([&] { return PMPI_Group_free(group); });
}

// The registry gives back one reference before the real call; the group's
// release is recorded when its last reference goes.  A null pointer is
// left to the library to report.
int MPO_Group_free::followHandles(const RealFunction& real) {
    if (!group) return real();
    const MPI_Group freed = *group;
    // This MPI counts the references of MPI_GROUP_EMPTY too and releases
    // the predefined group's static memory when one more is freed than it
    // handed out, which ends the process; the free is refused instead.
    if (freed == MPI_GROUP_EMPTY && groupReferences(freed) == 0) return MPI_ERR_GROUP;
    const int left = dropGroupReference(freed);
    if (freed != MPI_GROUP_EMPTY) {
        if (left == 0)
            our_group_traces->findAndSetFree(freed, getSourceLocation());
        else if (left > 0)
            our_group_traces->findAndAddUsage(freed, getSourceLocation());
    }
    return real();
}

}  // namespace MPO
