// What the two group family bases share: the check of a group argument,
// whether the library may be asked about a group, and the marks that find a
// rank named twice in one pass.
#ifndef MPO_GROUPCHECKS_H
#define MPO_GROUPCHECKS_H

#include <cstdint>
#include <vector>

#include "teplax_mpi.h"

namespace MPO {

class MPO_Callobject;

namespace groups {

// Whether the real library may be asked about a group: a null or unknown
// handle may point at released memory, which the library would follow.
bool usable(MPI_Group group);

// The check of a call's first (which 1) or second (which 2) group: a
// warning for MPI_GROUP_NULL, an error for a group the registry does not
// hold; both list the histories of group1 and group2.  Returns the code of
// the error, else of the warning, else 0.
int checkArgument(const MPO_Callobject& call, int which, MPI_Group group1, MPI_Group group2);

// One flag per rank of a group.  A reset clears only the flags of the
// group's size, so a small group after a large one costs little; the
// storage grows to the largest group seen and is kept.
class RankMarks {
public:
    void reset(int size);
    // Marks rank r (0 <= r < the size of the last reset); true when it was
    // marked already.
    bool markTwice(int r) {
        uint64_t& word = m_words[static_cast<size_t>(r) >> 6];
        const uint64_t bit = uint64_t(1) << (static_cast<unsigned>(r) & 63u);
        const bool twice = (word & bit) != 0;
        word |= bit;
        return twice;
    }

private:
    std::vector<uint64_t> m_words;
};

// The marks of the process: the checks run one at a time.
RankMarks& sharedMarks();

// One pass over the n entries of ranks against a group of size entries:
// each entry is read once and sorted into negative, out of the group
// (size or more) or, the first time a rank stands again, repeated.  Ranks
// is anything indexable by int; found has negative(j, r), outOfGroup(j, r)
// and repeated(j, r).
template <class Ranks, class Found>
void scanRankArray(const Ranks& ranks, int n, int size, RankMarks& marks, Found& found) {
    marks.reset(size);
    for (int j = 0; j < n; ++j) {
        const int r = ranks[j];
        if (r < 0)
            found.negative(j, r);
        else if (r >= size)
            found.outOfGroup(j, r);
        else if (marks.markTwice(r))
            found.repeated(j, r);
    }
}

}  // namespace groups
}  // namespace MPO

#endif
