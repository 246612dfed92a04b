#include "mpo_Group_translate_ranks.h"

#include <memory>
#include <sstream>

#include "MPO_Checks.h"
#include "MPO_Groupchecks.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Group_translate_ranks::MPO_Group_translate_ranks() : MPO_Grouphandler(MPO_Group(), MPO_Group(), -1), n(-1), ranks1(nullptr), ranks2(nullptr) {}

MPO_Group_translate_ranks::MPO_Group_translate_ranks(MPO_Group group1, int n, const int* ranks1, MPO_Group group2, int* ranks2) : MPO_Grouphandler(group1, group2, 2), n(n), ranks1(ranks1), ranks2(ranks2) {}

std::ostream& MPO_Group_translate_ranks::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "group1 = " << group1;
    os << ", n = " << n;
    os << ", *ranks1";
    os << ", group2 = " << group2;
    os << ", *ranks2";
    return endEcho(os);
}

std::ostream& MPO_Group_translate_ranks::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, group1);
    serial::writeInt(os, n);
    serial::writeHandle(os, group2);
    return os;
}

std::istream& MPO_Group_translate_ranks::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, group1) && serial::readInt(is, n) && serial::readHandle(is, group2);
    return finishRestore(is);
}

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
