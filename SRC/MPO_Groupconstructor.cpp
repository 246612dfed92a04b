/*
 * Checks the arguments of calls that make a group and enters the groups they return in the
 * registry. numGroups tells how many of group1 and group2 the call really has, and so which are
 * checked, recorded and linked to the new group. The checks report what they find and let the call
 * go on; rank lists and range triplets are both searched for repeats with the shared marks. After
 * a successful real call, followHandles lets insertGroup count the reference and, for a new group
 * only, record its creation and its parents.
 */
#include "MPO_Groupconstructor.h"

#include <cstdint>
#include <memory>
#include <sstream>

#include "MPO_Checks.h"
#include "MPO_Groupchecks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"

namespace MPO {

namespace {

// The lines of the rank-list message: the stream is made at the first
// line, so a correct list costs no stream.
struct RankLines {
    explicit RankLines(const MPO_Callobject& call) : call(call) {}
    std::stringstream& out() {
        if (!text) text.reset(new std::stringstream);
        return *text;
    }
    // The line joins the shared text, and the flag later picks the code of the whole report.
    void negative(int, int r) {
        out() << "ERROR:" << call.getCallname() << ": rank " << r << "less than 0 !" << std::endl;
        negativeSeen = true;
    }
    // Only counted here; checkRankArray reports the total in a message of its own.
    void outOfGroup(int, int) { ++outside; }
    void repeated(int, int r) {
        out() << "ERROR: " << call.getCallname() << ": Rank " << r << " is not only once in array of ranks!"
              << std::endl;
    }

    const MPO_Callobject& call;
    std::unique_ptr<std::stringstream> text;
    bool negativeSeen = false;
    int outside = 0;
};

}  // namespace

// The findings go out through the checks themselves, so 0 is returned whatever they were.
int MPO_Groupconstructor::checkPrerequisites() {
    if (numGroups >= 1) checkGroup(0);
    if (numGroups >= 2) checkGroup2(0);
    checkNewgroup();
    return 0;
}

int MPO_Groupconstructor::checkNewgroup() {
    return checks::checkPointer(*this, newgroup, "newgroup",
                                {checks::groupHistory(group1, "group1"), checks::groupHistory(group2, "group2")});
}

int MPO_Groupconstructor::checkGroup(int /*which*/) { return groups::checkArgument(*this, 1, group1, group2); }
int MPO_Groupconstructor::checkGroup2(int /*which*/) { return groups::checkArgument(*this, 2, group1, group2); }

void MPO_Groupconstructor::recordUsage() {
    if (numGroups >= 1) our_group_traces->findAndAddUsage(group1, getSourceLocation());
    if (numGroups >= 2) our_group_traces->findAndAddUsage(group2, getSourceLocation());
}

// A new group enters the registry with its creation and the groups it was
// made from; a group handed out again only counts one more reference.
int MPO_Groupconstructor::followHandles(const RealFunction& real) {
    const int result = real();
    // After a failed call newgroup need not hold a handle, so the registry is left alone.
    if (result == MPI_SUCCESS) insertGroup();
    return result;
}

int MPO_Groupconstructor::insertGroup() {
    // False also covers a null pointer, so newgroup can be followed below.
    if (!enterCreated(newgroup, getSourceLocation())) return 0;
    const MPO_Group created(*newgroup);
    if (numGroups >= 1) our_group_traces->findAndTryAddDependendency(created, group1);
    if (numGroups >= 2) our_group_traces->findAndTryAddDependendency(created, group2);
    return 0;
}

// Returns true only for a group that is new to the registry, which tells insertGroup whether to
// link it to its parents.
bool MPO_Groupconstructor::enterCreated(const MPI_Group* newgroup, const MPO_SourceLocation& where) {
    if (!newgroup || *newgroup == MPI_GROUP_NULL) return false;
    const MPO_Group handed(*newgroup);
    // Counted before the test for MPI_GROUP_EMPTY, so that handing out the empty group counts as a
    // reference too, although it gets no creation trace.
    const int references = addGroupReference(*newgroup);
    if (*newgroup == MPI_GROUP_EMPTY) return false;
    // More than one reference means the registry held this handle already; its first creation
    // record stays and this call is added as a use.
    if (references > 1) {
        our_group_traces->findAndAddUsage(handed, where);
        return false;
    }
    our_group_traces->addAndSetCreation(handed, where);
    return true;
}

int MPO_Groupconstructor::checkCountGroup(int n, const std::string& countName, const std::string& remark) {
    if (n < 0) {
        if (!checks::gateOpen(MPO_MSG_TYPE_ERROR)) return ERR_SUCCESS;
        std::ostringstream detail;
        detail << ": " << countName << " = " << n << " less than 0 !";
        return checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_COUNT_NEGATIVE, detail.str(),
                                     {checks::groupHistory(group1, "group")});
    }
    // An empty list is reported only as a warning, unlike a negative count.
    if (n == 0 && checks::gateOpen(MPO_MSG_TYPE_WARNING))
        return checks::reportFinding(*this, MPO_MSG_TYPE_WARNING, WARN_COUNT_ZERO, ": " + countName + "= 0!" + remark,
                                     {checks::groupHistory(group1, "group")});
    return ERR_SUCCESS;
}

// The count's finding does not end the check: checkRankArray runs for any n and itself stops
// before reading when n is zero or less.
int MPO_Groupconstructor::checkRankList(int n, const int* ranks, const std::string& remark) {
    checkCountGroup(n, MSG_COUNT, remark);
    return checkRankArray(n, ranks);
}

// Every entry is read once; a repeat is found by the marks of the group's
// ranks, so a list as long as the group costs as much as reading it.
int MPO_Groupconstructor::checkRankArray(int n, const int* ranks) {
    // Each path of this method returns 1, so the result does not tell whether anything was found.
    if (n > 0 && !ranks) {
        checks::checkPointer(*this, ranks, "ranks", {checks::groupHistory(group1, "group")});
        return 1;
    }
    // A null or unknown group has been reported; the library is not asked
    // about it, and without its size the list cannot be judged.
    if (!checks::gateOpen(MPO_MSG_TYPE_ERROR) || !groups::usable(group1)) return 1;
    int size = 0;
    PMPI_Group_size(group1, &size);
    // A list longer than the group must hold a repeat or a rank outside it, so this one finding
    // replaces the scan.
    if (n > size) {
        checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_RANK_TOO_BIG,
                              ": More entries in ranks than nodes in first group!",
                              {checks::groupHistory(group1, "group")});
        return 1;
    }
    if (n <= 0 || !ranks) return 1;
    RankLines lines(*this);
    groups::scanRankArray(ranks, n, size, groups::sharedMarks(), lines);
    // Negative and repeated ranks share one report with the history once at its end. If both
    // occur, the code is the one for negative ranks.
    if (lines.text) {
        checks::groupHistory(group1, "group").print(*lines.text);
        checks::report(*this, MPO_MSG_TYPE_ERROR, lines.negativeSeen ? ERR_RANK_NEGATIVE : ERR_RANK_COMPUTED_TWICE,
                       *lines.text);
    }
    if (lines.outside > 0) {
        std::ostringstream detail;
        detail << ": " << lines.outside << " rank(s) out of group!";
        checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_RANK_TOO_BIG, detail.str(),
                              {checks::groupHistory(group1, "group")});
    }
    return 1;
}

// Triplets are judged in 64 bits, so that no first rank, last rank or
// stride can overflow the arithmetic; the ranks of sound triplets are
// walked against marks of the group's size, whatever the triplets span.
int MPO_Groupconstructor::checkRangeArray(int n, const int (*ranges)[3]) {
    if (n > 0 && !ranges) return checks::checkPointer(*this, ranges, "ranges", {checks::groupHistory(group1, "group")});
    // Without messages nothing the walk finds matters; a null or unknown
    // group has been reported and is not asked about.
    if (!checks::gateOpen(MPO_MSG_TYPE_ERROR) || !groups::usable(group1) || n <= 0 || !ranges) return ERR_SUCCESS;
    int groupSize = -1;
    PMPI_Group_size(group1, &groupSize);
    const int64_t size = groupSize;
    int result = ERR_SUCCESS;
    // Each finding overwrites result, so the method returns the code of the last one reported.
    auto error = [&](const std::string& label, TEPLAX_ERR_CODES code, const std::string& detail) {
        result = checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, code, label, detail,
                                       {checks::groupHistory(group1, "group")});
    };
    auto triplet = [](const char* before, int t, const char* after) {
        std::ostringstream detail;
        detail << before << t << after;
        return detail.str();
    };
    const std::string& plain = checks::labelOf(MPO_MSG_TYPE_ERROR);
    const std::string spaced = "ERROR :";
    // Once walk is false it stays false: the later triplets are still judged, but their ranks are
    // no longer listed. marked delays the reset until a triplet is really walked.
    bool walk = true, marked = false;
    groups::RankMarks& marks = groups::sharedMarks();
    for (int t = 0; t < n; ++t) {
        // Widened before any arithmetic: l - f can exceed the range of int.
        const int64_t f = ranges[t][0], l = ranges[t][1], s = ranges[t][2];
        bool found = false;
        if (f < 0) {
            error(spaced, ERR_FIRST_RANK_NEGATIVE, triplet(" : First rank in triplet ", t, " is less than zero!"));
            found = true;
        }
        if (l < 0) {
            error(spaced, ERR_LAST_RANK_NEGATIVE, triplet(" : Last rank in triplet ", t, " is less than zero!"));
            found = true;
        }
        if (f >= size) {
            error(plain, ERR_FIRST_RANK_TOO_BIG, triplet(": First rank in triplet ", t, " is out of Group!"));
            found = true;
        }
        // Tests the last rank the stride reaches, not l itself. For {1, 8, 3} that is 1 + (7 / 3)
        // * 3 = 7, which fits a group of 8 although 8 does not. The test for s != 0 guards the
        // division.
        if (s != 0 && f + ((l - f) / s) * s >= size) {
            error(plain, ERR_LAST_RANK_TOO_BIG, triplet(": Last rank in triplet ", t, " is out of Group!"));
            found = true;
        }
        if (f < l && s < 0) {
            error(plain, ERR_STRIDE_NEGATIVE,
                  triplet(": In triplet ", t, ": First rank less than last rank, but stride less than 0 !"));
            found = true;
        }
        // Must leave the loop body here, since the step count below divides by s.
        if (s == 0) {
            error(plain, ERR_STRIDE_ZERO, triplet(": Stride of triplet ", t, " is zero!"));
            walk = false;
            continue;
        }
        if (f > l && s > 0) {
            error(plain, ERR_STRIDE_POSITIVE,
                  triplet(": In triplet ", t, ": First rank greater than last rank, but stride greater than 0 !"));
            walk = false;
            continue;
        }
        if (found) walk = false;
        if (!walk) continue;
        // Reset once for the call and not for each triplet, so repeats across triplets are found:
        // {0, 2, 1} and {2, 4, 2} both name rank 2.
        if (!marked) {
            marks.reset(groupSize);
            marked = true;
        }
        // The division truncates, so the walk stops before passing l: {6, 1, -2} gives -5 / -2 = 2
        // steps and the ranks 6, 4 and 2.
        const int64_t steps = (l - f) / s;
        for (int64_t i = 0; i <= steps; ++i) {
            // Both ends are included, so a triplet with f equal to l still yields one rank.
            const int64_t r = f + i * s;
            if (r < 0) {
                error(plain, ERR_COMPUTED_RANK_NEGATIVE, " Computed rank less than 0");
            } else if (r >= size) {
                std::ostringstream detail;
                detail << " Computed rank out of group: " << std::endl << "Rank = " << r << ", size of comm = " << size;
                error(plain, ERR_COMPUTED_RANK_TOO_BIG, detail.str());
            } else if (marks.markTwice(static_cast<int>(r))) {
                std::ostringstream detail;
                detail << ": Rank " << r << " twice to exclude! ";
                error(plain, ERR_RANK_COMPUTED_TWICE, detail.str());
            }
        }
    }
    return result;
}

}  // namespace MPO
