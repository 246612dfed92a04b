// The request registry alone: every row of its transition table, one
// request value brought into a standing and then met by one event, with
// what the event finds and where it leaves the value; then the requests
// lost by an initiation over their variable, and the checking switch.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "MPO_RequestRegistry.h"

using namespace MPO;

namespace {

using Standing = MPO_RequestRegistry::Standing;
using Finding = MPO_RequestRegistry::Finding;

// Request handles as the library hands them out: only their values count.
MPI_Request handle(int n) { return reinterpret_cast<MPI_Request>(static_cast<intptr_t>(0x1000 + 64 * n)); }
const MPI_Request H = handle(1);

// Where a row's value stands before its event.
enum class Before {
    Null,            // the handle is MPI_REQUEST_NULL
    Unseen,          // no checked call made it
    Active,          // an immediate send
    ActiveReceive,   // an immediate receive
    Shared,          // the library's shared value, no request on it now
    SharedOne,       // one request on the shared value
    SharedTwo,       // two requests on the one value
    Inactive,        // a persistent send, not started
    Started,         // a persistent send, started
    StartedReceive,  // a persistent receive, started
    Stale,           // an immediate send, completed
};

enum class Event { Immediate, Persistent, Start, Complete, Cancel, Free };

struct Row {
    const char* name;
    Before before;
    Event event;
    Finding finding;  // what the judgement before the real call finds
    Standing after;   // after the real call succeeded
    bool ended;       // the value's last request gone: the tracker's free
    long live;        // requests live afterwards
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

void bring(MPO_RequestRegistry& r, Before before) {
    switch (before) {
        case Before::Null:
        case Before::Unseen:
            break;
        case Before::Active:
            r.created(H, false, false);
            break;
        case Before::ActiveReceive:
            r.created(H, false, true);
            break;
        case Before::Shared:
            r.markShared(H);
            break;
        case Before::SharedOne:
            r.markShared(H);
            r.created(H, false, true);
            break;
        case Before::SharedTwo:
            r.created(H, false, true);
            r.created(H, false, false);
            break;
        case Before::Inactive:
            r.created(H, true, false);
            break;
        case Before::Started:
            r.created(H, true, false);
            r.started(H);
            break;
        case Before::StartedReceive:
            r.created(H, true, true);
            r.started(H);
            break;
        case Before::Stale:
            r.created(H, false, false);
            r.completed(H);
            break;
    }
}

// The event as the call families run it: the judgement, the real call, the
// transition.
void meet(MPO_RequestRegistry& r, MPI_Request h, Event event, Finding& finding, bool& ended) {
    finding = Finding::None;
    ended = false;
    switch (event) {
        case Event::Immediate:
            r.created(h, false, false);
            break;
        case Event::Persistent:
            r.created(h, true, false);
            break;
        case Event::Start:
            finding = r.judgeStart(h);
            r.started(h);
            break;
        case Event::Complete:
            finding = r.judgeCompletion(h);
            ended = r.completed(h);
            break;
        case Event::Cancel:
            finding = r.judgeCancel(h);
            break;
        case Event::Free:
            finding = r.judgeFree(h);
            ended = r.freed(h);
            break;
    }
}

const Row kRows[] = {
    // Initiations.
    {"immediate_new", Before::Unseen, Event::Immediate, Finding::None, Standing::Active, false, 1},
    {"persistent_new", Before::Unseen, Event::Persistent, Finding::None, Standing::Inactive, false, 1},
    {"immediate_on_stale_value", Before::Stale, Event::Immediate, Finding::None, Standing::Active, false, 1},
    {"persistent_on_stale_value", Before::Stale, Event::Persistent, Finding::None, Standing::Inactive, false, 1},
    // A live persistent value handed out again was freed unseen: it starts
    // afresh.
    {"persistent_on_live_value", Before::Started, Event::Persistent, Finding::None, Standing::Inactive, false, 1},
    // A value handed to a second request while the first holds it is the
    // library's shared one: it counts its holders.
    {"immediate_on_live_value_shares", Before::Active, Event::Immediate, Finding::None, Standing::Active, false, 2},
    {"immediate_on_shared_value", Before::Shared, Event::Immediate, Finding::None, Standing::Active, false, 1},
    {"immediate_joins_shared", Before::SharedOne, Event::Immediate, Finding::None, Standing::Active, false, 2},
    // Start and Startall.
    {"start_inactive", Before::Inactive, Event::Start, Finding::None, Standing::Started, false, 1},
    {"start_started", Before::Started, Event::Start, Finding::StillActive, Standing::Started, false, 1},
    {"start_immediate", Before::Active, Event::Start, Finding::NotPersistent, Standing::Active, false, 1},
    {"start_stale", Before::Stale, Event::Start, Finding::NotValid, Standing::Stale, false, 0},
    {"start_unseen", Before::Unseen, Event::Start, Finding::None, Standing::Unseen, false, 0},
    // Wait and test calls that report the request complete.
    {"complete_active", Before::Active, Event::Complete, Finding::None, Standing::Stale, true, 0},
    {"complete_one_of_two_shared", Before::SharedTwo, Event::Complete, Finding::None, Standing::Active, false, 1},
    {"complete_last_shared", Before::SharedOne, Event::Complete, Finding::None, Standing::Unseen, true, 0},
    {"complete_shared_unheld", Before::Shared, Event::Complete, Finding::None, Standing::Unseen, false, 0},
    {"complete_started", Before::Started, Event::Complete, Finding::None, Standing::Inactive, false, 1},
    {"complete_inactive", Before::Inactive, Event::Complete, Finding::None, Standing::Inactive, false, 1},
    {"complete_stale", Before::Stale, Event::Complete, Finding::NotValid, Standing::Stale, false, 0},
    {"complete_unseen", Before::Unseen, Event::Complete, Finding::None, Standing::Unseen, false, 0},
    // Cancel changes nothing.
    {"cancel_active", Before::Active, Event::Cancel, Finding::None, Standing::Active, false, 1},
    {"cancel_started", Before::Started, Event::Cancel, Finding::None, Standing::Started, false, 1},
    {"cancel_inactive", Before::Inactive, Event::Cancel, Finding::None, Standing::Inactive, false, 1},
    {"cancel_stale", Before::Stale, Event::Cancel, Finding::NotValid, Standing::Stale, false, 0},
    {"cancel_unseen", Before::Unseen, Event::Cancel, Finding::None, Standing::Unseen, false, 0},
    // MPI_Request_free.
    {"free_inactive", Before::Inactive, Event::Free, Finding::None, Standing::Stale, true, 0},
    {"free_active_send", Before::Active, Event::Free, Finding::None, Standing::Stale, true, 0},
    {"free_active_receive", Before::ActiveReceive, Event::Free, Finding::ActiveReceive, Standing::Stale, true, 0},
    {"free_started_send", Before::Started, Event::Free, Finding::None, Standing::Stale, true, 0},
    {"free_started_receive", Before::StartedReceive, Event::Free, Finding::ActivePersistentReceive, Standing::Stale,
     true, 0},
    // A receive on the shared value is complete already: no warning.
    {"free_one_of_two_shared", Before::SharedTwo, Event::Free, Finding::None, Standing::Active, false, 1},
    {"free_shared_receive", Before::SharedOne, Event::Free, Finding::None, Standing::Unseen, true, 0},
    {"start_shared", Before::SharedOne, Event::Start, Finding::NotPersistent, Standing::Active, false, 1},
    {"free_shared_unheld", Before::Shared, Event::Free, Finding::None, Standing::Unseen, false, 0},
    {"free_stale", Before::Stale, Event::Free, Finding::NotValid, Standing::Stale, false, 0},
    {"free_unseen", Before::Unseen, Event::Free, Finding::None, Standing::Unseen, false, 0},
};

class Transitions : public ::testing::TestWithParam<Row> {};

TEST_P(Transitions, FindingAndStandingAfterTheEvent) {
    const Row& row = GetParam();
    MPO_RequestRegistry r;
    bring(r, row.before);
    Finding finding;
    bool ended;
    meet(r, H, row.event, finding, ended);
    EXPECT_EQ(finding, row.finding);
    EXPECT_EQ(r.standing(H), row.after);
    EXPECT_EQ(ended, row.ended);
    EXPECT_EQ(r.liveRequests(), row.live);
}

INSTANTIATE_TEST_SUITE_P(EveryRow, Transitions, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// MPI_REQUEST_NULL is never registered: a start, a cancel and a free need a
// request, a wait or test takes it as done.
TEST(RequestRegistry, NullHandle) {
    MPO_RequestRegistry r;
    r.created(MPI_REQUEST_NULL, false, false);
    EXPECT_EQ(r.standing(MPI_REQUEST_NULL), Standing::Null);
    EXPECT_EQ(r.liveRequests(), 0);
    EXPECT_EQ(r.judgeStart(MPI_REQUEST_NULL), Finding::IsNull);
    EXPECT_EQ(r.judgeCancel(MPI_REQUEST_NULL), Finding::IsNull);
    EXPECT_EQ(r.judgeFree(MPI_REQUEST_NULL), Finding::IsNull);
    EXPECT_EQ(r.judgeCompletion(MPI_REQUEST_NULL), Finding::None);
    EXPECT_FALSE(r.completed(MPI_REQUEST_NULL));
    EXPECT_FALSE(r.freed(MPI_REQUEST_NULL));
}

// A persistent request lives from its creation to MPI_Request_free, through
// any number of starts and completions.
TEST(RequestRegistry, PersistentRequestLivesUntilItsFree) {
    MPO_RequestRegistry r;
    r.created(H, true, true);
    for (int round = 0; round < 20; ++round) {
        EXPECT_EQ(r.judgeStart(H), Finding::None);
        r.started(H);
        EXPECT_EQ(r.standing(H), Standing::Started);
        EXPECT_FALSE(r.completed(H));
        EXPECT_EQ(r.standing(H), Standing::Inactive);
    }
    EXPECT_FALSE(r.completed(H));  // a wait on the inactive request
    EXPECT_EQ(r.liveRequests(), 1);
    EXPECT_EQ(r.judgeFree(H), Finding::None);
    EXPECT_TRUE(r.freed(H));
    EXPECT_EQ(r.liveRequests(), 0);
    EXPECT_EQ(r.judgeFree(H), Finding::NotValid);
}

// An initiation over a variable that still holds a live request loses that
// request unless the program kept a copy, which only a completion shows.
TEST(RequestRegistry, RequestsLostByAnInitiationOverTheirVariable) {
    MPO_RequestRegistry r;
    const MPI_Request copied = handle(2), lost = handle(3), persistent = handle(4), freed = handle(5),
                      shared = handle(6), next = handle(7);
    MPO_RequestRegistry::Overwrite by;
    by.callId = 77;
    by.line = 12;
    std::string file = "app.c";
    by.file = file.c_str();
    for (MPI_Request h : {copied, lost, freed}) r.created(h, false, true);
    r.created(persistent, true, false);
    r.markShared(shared);
    r.created(shared, false, false);
    r.created(next, false, false);
    for (MPI_Request h : {copied, lost, persistent, freed, shared}) r.overwritten(h, next, by);
    r.overwritten(next, next, by);                 // the same value written again
    r.overwritten(MPI_REQUEST_NULL, next, by);     // nothing was held
    r.overwritten(handle(9), next, by);            // an unseen value
    r.completed(copied);
    r.freed(freed);
    file = "changed";  // the registry keeps its own copy of the name

    const std::vector<MPO_RequestRegistry::Lost> left = r.lostRequests();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].handle, lost);
    EXPECT_EQ(left[1].handle, persistent);
    EXPECT_EQ(left[0].overwrite.callId, 77);
    EXPECT_EQ(left[0].overwrite.line, 12);
    EXPECT_STREQ(left[0].overwrite.file, "app.c");

    // The value handed out again starts without the mark.
    r.completed(lost);
    r.created(lost, false, false);
    EXPECT_EQ(r.lostRequests().size(), 1u);
}

// While checking was off the library may hand out a stale value again: once
// the registry learns of the switch, stale values are merely unknown, and
// live requests stay live.
TEST(RequestRegistry, CheckingSwitchedOffForgetsStaleValues) {
    MPO_RequestRegistry r;
    const MPI_Request stale = handle(2), live = handle(3), shared = handle(4);
    r.created(stale, false, false);
    r.completed(stale);
    r.created(live, false, false);
    r.markShared(shared);
    r.followSwitch(0);
    EXPECT_EQ(r.standing(stale), Standing::Stale);
    r.followSwitch(1);
    EXPECT_EQ(r.standing(stale), Standing::Unseen);
    EXPECT_EQ(r.standing(live), Standing::Active);
    EXPECT_EQ(r.judgeCompletion(stale), Finding::None);
    r.created(shared, false, false);
    r.created(shared, false, false);
    EXPECT_EQ(r.liveRequests(), 3);
}

// The snapshot of a completion call holds each handle with its record, and
// none for a negative count or a null array.
TEST(RequestRegistry, SnapshotOfACompletionCall) {
    MPO_RequestRegistry r;
    r.created(H, false, false);
    MPI_Request array[3] = {H, MPI_REQUEST_NULL, handle(8)};
    const MPO_RequestRegistry::Slot* slots = r.snapshot(array, 3);
    array[0] = MPI_REQUEST_NULL;  // the real call completes the request
    EXPECT_EQ(slots[0].handle, H);
    ASSERT_NE(slots[0].record, nullptr);
    EXPECT_EQ(MPO_RequestRegistry::standingOf(slots[0].record, slots[0].handle), Standing::Active);
    EXPECT_EQ(slots[1].record, nullptr);
    EXPECT_EQ(slots[2].record, nullptr);
    EXPECT_TRUE(r.completed(slots[0].record));
    r.snapshot(nullptr, 5);
    r.snapshot(array, -3);
}

}  // namespace
