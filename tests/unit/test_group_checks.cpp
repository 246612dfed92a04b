// The group registry's references, the rank-list scan (one read per entry,
// whatever the list holds) and the group calls whose findings a real run
// cannot show safely: the free of MPI_GROUP_EMPTY that this MPI would not
// survive, and the order of the group checks.  One process: the handles
// are the real library's, findings go to a capturing sink.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "MPO_Groupchecks.h"
#include "MPO_ResourceGathererDummy.h"
#include "MPO_ResourceGathererFull.h"
#include "capture_log.h"
#include "mpo_Comm_group.h"
#include "mpo_Group_free.h"
#include "mpo_Group_union.h"

using namespace MPO;

namespace {

// Counts every read of an entry.
struct CountingRanks {
    const std::vector<int>& ranks;
    mutable long reads = 0;
    int operator[](int j) const {
        ++reads;
        return ranks[static_cast<size_t>(j)];
    }
};

struct Tally {
    long negatives = 0, outside = 0, repeats = 0;
    std::vector<int> repeatedAt;
    void negative(int, int) { ++negatives; }
    void outOfGroup(int, int) { ++outside; }
    void repeated(int j, int) {
        ++repeats;
        if (repeatedAt.size() < 8) repeatedAt.push_back(j);
    }
};

class GroupRegistry : public teplax_test::ClientState {
protected:
    void SetUp() override {
        ClientState::SetUp();
        savedGroups = MPO_Space::our_groups;
        savedGroupTraces = MPO_Space::our_group_traces;
        savedCommTraces = MPO_Space::our_comm_traces;
        MPO_Space::our_groups.clear();
        teplax_test::Tables().initGroups();
        MPO_Space::our_group_traces = &groupTraces;
        MPO_Space::our_comm_traces = &commTraces;
        PMPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    }
    void TearDown() override {
        MPO_Space::our_groups = savedGroups;
        MPO_Space::our_group_traces = savedGroupTraces;
        MPO_Space::our_comm_traces = savedCommTraces;
        ClientState::TearDown();
    }
    std::string text(size_t i) const { return i < log.messages.size() ? log.messages[i].text : std::string(); }

    MPO_ResourceGathererFull<MPO_Group> groupTraces{"MPI_Group", true, true, false, true, true};
    MPO_ResourceGathererDummy<MPO_Comm> commTraces;

private:
    std::map<MPO_Group, int> savedGroups;
    MPO_ResourceGatherer<MPO_Group>* savedGroupTraces = nullptr;
    MPO_ResourceGatherer<MPO_Comm>* savedCommTraces = nullptr;
};

}  // namespace

// Every entry is read exactly once, for 10^4 and for 10^5 entries, and a
// rank that stands m times is reported m - 1 times: comparing all pairs
// would read about n^2 / 2 entries and report n^2 / 2 repeats of a list
// that names one rank throughout.
TEST(RankArrayScan, ReadsEachEntryOnceWhateverTheList) {
    groups::RankMarks marks;
    for (int n : {10000, 100000}) {
        std::vector<int> distinct(static_cast<size_t>(n)), same(static_cast<size_t>(n), 7), pairs;
        std::iota(distinct.begin(), distinct.end(), 0);
        for (int r = 0; r < n / 2; ++r) pairs.insert(pairs.end(), {r, r});
        struct Row {
            const std::vector<int>& ranks;
            long repeats;
        } rows[] = {{distinct, 0}, {same, n - 1L}, {pairs, n / 2L}};
        for (const Row& row : rows) {
            CountingRanks counting{row.ranks};
            Tally tally;
            groups::scanRankArray(counting, n, n, marks, tally);
            EXPECT_EQ(counting.reads, n) << "n = " << n;
            EXPECT_EQ(tally.repeats, row.repeats) << "n = " << n;
            EXPECT_EQ(tally.negatives + tally.outside, 0);
        }
    }
}

// Entries sort into negative, outside the group and repeated; a repeat is
// told where it stands again, and the marks of a larger group before do
// not leak into a smaller one.
TEST(RankArrayScan, SortsEntriesAndStartsCleanEachTime) {
    groups::RankMarks marks;
    const std::vector<int> big = {0, 1, 2, 3, 4, 5, 6, 7};
    Tally first;
    groups::scanRankArray(big, 8, 8, marks, first);
    const std::vector<int> ranks = {1, -2, 1, 7, 3, 3, 3, 4};
    Tally tally;
    groups::scanRankArray(ranks, 8, 4, marks, tally);
    EXPECT_EQ(tally.negatives, 1);
    EXPECT_EQ(tally.outside, 2);
    EXPECT_EQ(tally.repeats, 3);
    EXPECT_EQ(tally.repeatedAt, (std::vector<int>{2, 5, 6}));
}

// One handle for every MPI_Comm_group of a communicator: each call counts
// a reference, each free gives one back, and the group stays valid, with
// one history, until the last.
TEST_F(GroupRegistry, CommGroupReferencesAreCountedUntilTheLastFree) {
    MPI_Group a = MPI_GROUP_NULL, b = MPI_GROUP_NULL;
    MPO_Comm_group first(MPO_Comm(MPI_COMM_SELF), &a);
    first.setSourceLocation(10, "app.c");
    MPO_Comm_group second(MPO_Comm(MPI_COMM_SELF), &b);
    second.setSourceLocation(11, "app.c");
    ASSERT_EQ(first.callNativeMPI(), MPI_SUCCESS);
    ASSERT_EQ(second.callNativeMPI(), MPI_SUCCESS);
    ASSERT_EQ(a, b);
    EXPECT_EQ(MPO_Space::groupReferences(a), 2);
    EXPECT_EQ(groupTraces.getNumResourcesNotFreed(), 1);

    const MPI_Group handle = a;
    MPO_Group_free freeA(&a);
    freeA.setSourceLocation(12, "app.c");
    EXPECT_EQ(freeA.callNativeMPI(), MPI_SUCCESS);
    EXPECT_EQ(MPO_Space::groupReferences(handle), 1);
    EXPECT_EQ(groupTraces.getNumResourcesNotFreed(), 1);

    MPO_Group_free freeB(&b);
    freeB.setSourceLocation(13, "app.c");
    EXPECT_EQ(freeB.callNativeMPI(), MPI_SUCCESS);
    EXPECT_FALSE(MPO_Space::groupKnown(handle));
    EXPECT_EQ(groupTraces.getNumResourcesNotFreed(), 0);
    EXPECT_TRUE(log.messages.empty()) << text(0);

    std::stringstream history;
    groupTraces.findAndPrintTrace(MPO_Group(handle), history);
    EXPECT_EQ(history.str(),
              "\nInformation for Resource of type MPI_Group:\ncreated at app.c line: 10\n"
              "Last 5 calls that used this resource (most recent first):\napp.c line: 12\napp.c line: 11\n"
              "freed at app.c line: 13\n");
}

// MPI_GROUP_EMPTY is registered from the start, counts the references
// handed out, is never erased, and one free more than were handed out is
// refused with MPI_ERR_GROUP instead of reaching this MPI, which would end
// the process.
TEST_F(GroupRegistry, FreeOfEmptyWithoutReferenceIsRefused) {
    EXPECT_EQ(MPO_Space::groupReferences(MPI_GROUP_EMPTY), 0);
    EXPECT_EQ(MPO_Space::addGroupReference(MPI_GROUP_NULL), 0);
    EXPECT_FALSE(MPO_Space::groupKnown(MPI_GROUP_NULL));

    MPI_Group empty = MPI_GROUP_EMPTY;
    MPO_Group_free refused(&empty);
    EXPECT_EQ(refused.callNativeMPI(), MPI_ERR_GROUP);
    EXPECT_EQ(empty, MPI_GROUP_EMPTY);
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0].type, MPO_MSG_TYPE_ERROR);
    EXPECT_EQ(log.messages[0].code, ERR_GROUP_NOT_VALID);
    EXPECT_EQ(text(0), "ERROR: MPI_Group_free: MPI_GROUP_EMPTY is freed more often than it was handed out!\n");
    EXPECT_EQ(MPO_Space::groupReferences(MPI_GROUP_EMPTY), 0);

    // A reference the library handed out may be given back, once.
    MPI_Group made = MPI_GROUP_NULL;
    PMPI_Group_difference(MPI_GROUP_EMPTY, MPI_GROUP_EMPTY, &made);
    ASSERT_EQ(made, MPI_GROUP_EMPTY);
    MPO_Groupconstructor::enterCreated(&made, MPO_SourceLocation("app.c", 20));
    EXPECT_EQ(MPO_Space::groupReferences(MPI_GROUP_EMPTY), 1);
    EXPECT_EQ(groupTraces.getNumResourcesNotFreed(), 0);
    MPO_Group_free given(&made);
    EXPECT_EQ(given.callNativeMPI(), MPI_SUCCESS);
    EXPECT_EQ(MPO_Space::groupReferences(MPI_GROUP_EMPTY), 0);
    EXPECT_EQ(log.messages.size(), 1u);
}

// The free of MPI_GROUP_NULL fails in the library: an error from DEBUG_MODE
// 0 on, with the code of the null group.
TEST_F(GroupRegistry, FreeOfNullGroupIsAnError) {
    for (int mode : {2, 0, -1}) {
        DEBUG_MODE = mode;
        log.messages.clear();
        MPI_Group null = MPI_GROUP_NULL;
        MPO_Group_free call(&null);
        EXPECT_NE(call.callNativeMPI(), MPI_SUCCESS);
        if (mode < 0) {
            EXPECT_TRUE(log.messages.empty());
            continue;
        }
        ASSERT_EQ(log.messages.size(), 1u) << "DEBUG_MODE " << mode;
        EXPECT_EQ(log.messages[0].type, MPO_MSG_TYPE_ERROR);
        EXPECT_EQ(log.messages[0].code, WARN_GROUP_NULL);
        EXPECT_EQ(text(0), "ERROR: MPI_Group_free: Group to free is already MPI_GROUP_NULL !\n");
    }
}

// Both groups of a two-group call are checked, the first before the
// second, each null group with a warning before its error.
TEST_F(GroupRegistry, BothGroupsAreCheckedInOrder) {
    MPI_Group made = MPI_GROUP_NULL;
    MPO_Group_union call(MPO_Group(MPI_GROUP_NULL), MPO_Group(MPI_GROUP_NULL), &made);
    call.callNativeMPI();
    ASSERT_EQ(log.messages.size(), 4u);
    const char* expected[] = {"WARNING: MPI_Group_union: Group1 is MPI_GROUP_NULL!\n",
                              "ERROR: MPI_Group_union: Group1 not valid!\n",
                              "WARNING: MPI_Group_union: Group2 is MPI_GROUP_NULL!\n",
                              "ERROR: MPI_Group_union: Group2 not valid!\n"};
    const int codes[] = {WARN_GROUP_NULL, ERR_GROUP_NOT_VALID, WARN_GROUP_NULL, ERR_GROUP_NOT_VALID};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(text(i), expected[i]);
        EXPECT_EQ(log.messages[i].code, codes[i]);
    }
    EXPECT_EQ(made, MPI_GROUP_NULL);
    EXPECT_FALSE(MPO_Space::groupKnown(MPI_GROUP_NULL));
}
