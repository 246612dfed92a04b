#include "mpo_Group_translate_ranks.h"

#include <memory>
#include <sstream>

#include "MPO_Checks.h"
#include "MPO_Groupchecks.h"

namespace MPO {

int MPO_Group_translate_ranks::callNativeMPI() {
    checkPrerequisites();
    checkRankArray();
    recordUsage();
    return PMPI_Group_translate_ranks(group1, n, ranks1, group2, ranks2);
}

// The MPI standard lets ranks1 name a rank more than once, and so hold
// more entries than the group has; MPI_PROC_NULL translates to itself.  So
// each entry is judged alone against the size of group1.
int MPO_Group_translate_ranks::checkRankArray() {
    checks::checkArrays(*this, n, {{ranks1, "ranks1"}, {ranks2, "ranks2"}},
                        {checks::groupHistory(group1, "group1"), checks::groupHistory(group2, "group2")});
    // A null or unknown group1 has been reported and is not asked about.
    if (!checks::gateOpen(MPO_MSG_TYPE_ERROR) || !groups::usable(group1) || n <= 0 || !ranks1) return 1;
    int size = -1;
    PMPI_Group_size(group1, &size);
    std::unique_ptr<std::stringstream> negatives;
    int outside = 0;
    for (int j = 0; j < n; ++j) {
        const int r = ranks1[j];
        if (r == MPI_PROC_NULL || (r >= 0 && r < size)) continue;
        if (r >= size) {
            ++outside;
            continue;
        }
        if (!negatives) negatives.reset(new std::stringstream);
        *negatives << "ERROR: " << getCallname() << ": Rank " << r << " in ranks1 is less than 0 and not MPI_PROC_NULL !"
                   << std::endl;
    }
    if (!negatives && outside == 0) return 1;
    const checks::Histories histories = {checks::groupHistory(group1, "group1"), checks::groupHistory(group2, "group2")};
    if (negatives) {
        for (const checks::History& h : histories) h.print(*negatives);
        checks::report(*this, MPO_MSG_TYPE_ERROR, ERR_RANK_NEGATIVE, *negatives);
    }
    if (outside > 0) {
        std::ostringstream detail;
        detail << ": " << outside << " rank(s) in ranks1 out of first group!";
        checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_RANK_TOO_BIG, detail.str(), histories);
    }
    return 1;
}

}  // namespace MPO
