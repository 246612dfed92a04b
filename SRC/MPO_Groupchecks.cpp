/*
 * Judges group arguments against the registry and keeps the bit marks with which rank lists are
 * searched for repeats. One RankMarks serves the whole process, so a user must reset it to the
 * group's size before marking and finish before another begins.
 */
#include "MPO_Groupchecks.h"

#include <algorithm>

#include "MPO_Checks.h"
#include "MPO_Group.h"
#include "MPO_Space.h"

namespace MPO {
namespace groups {

bool usable(MPI_Group group) { return group != MPI_GROUP_NULL && MPO_Space::groupKnown(group); }

int checkArgument(const MPO_Callobject& call, int which, MPI_Group group1, MPI_Group group2) {
    const MPI_Group tested = which == 2 ? group2 : group1;
    const bool null = tested == MPI_GROUP_NULL;
    const bool known = MPO_Space::groupKnown(tested);
    const bool warn = null && checks::gateOpen(MPO_MSG_TYPE_WARNING);
    const bool err = !known && checks::gateOpen(MPO_MSG_TYPE_ERROR);
    // The histories are gathered only once a message is certain to be printed.
    if (!warn && !err) return ERR_SUCCESS;
    const checks::Histories histories = {checks::groupHistory(group1, "group1"), checks::groupHistory(group2, "group2")};
    if (warn)
        checks::reportFinding(call, MPO_MSG_TYPE_WARNING, WARN_GROUP_NULL,
                              which == 2 ? ": Group2 is MPI_GROUP_NULL!" : ": Group1 is MPI_GROUP_NULL!", histories);
    if (err)
        return checks::reportFinding(call, MPO_MSG_TYPE_ERROR, ERR_GROUP_NOT_VALID,
                                     which == 2 ? ": Group2 not valid!" : ": Group1 not valid!", histories);
    // Reached only when the warning was given without an error.
    return WARN_GROUP_NULL;
}

void RankMarks::reset(int size) {
    if (size <= 0) return;
    // Rounded up to whole 64-bit words: size 64 needs (64 + 63) / 64 = 1 word, size 65 needs 2.
    const size_t words = (static_cast<size_t>(size) + 63) / 64;
    if (m_words.size() < words) m_words.resize(words);
    std::fill(m_words.begin(), m_words.begin() + static_cast<std::ptrdiff_t>(words), uint64_t(0));
}

RankMarks& sharedMarks() {
    static RankMarks marks;
    return marks;
}

}  // namespace groups
}  // namespace MPO
