// The request registry alone: every row of its transition table, one
// request value brought into a standing and then met by one event, with
// what the event finds and where it leaves the value; then the requests
// lost by an initiation over their variable, the checking switch, and the
// requests that share the library's one value for what it completes at
// once.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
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
    Unseen,          // no followed call made it
    Active,          // an immediate send
    ActiveReceive,   // an immediate receive
    Shared,          // the library's shared value, no request on it now
    SharedOne,       // one request on the shared value
    SharedTwo,       // two requests on the one value
    Inactive,        // a persistent send, not started
    Started,         // a persistent send, started
    StartedReceive,  // a persistent receive, started
    CancelledReceive,         // an immediate receive, cancelled
    CancelledStartedReceive,  // a persistent receive, started and cancelled
    Stale,           // an immediate send, completed
};

enum class Event { Immediate, Persistent, Start, Complete, Cancel, Free };

struct Row {
    const char* name;
    Before before;
    Event event;
    Finding finding;  // what the judgement before the real call finds
    Standing after;   // after the real call succeeded
    bool ended;       // a request gone: the tracker's free of its key
    long live;        // requests live afterwards
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// An initiation that wrote h into no variable the registry can tell.
void made(MPO_RequestRegistry& r, MPI_Request h, bool persistent, bool receive) { r.created(h, persistent, receive, nullptr); }

bool ends(MPI_Request key) { return key != MPI_REQUEST_NULL; }

void bring(MPO_RequestRegistry& r, Before before) {
    switch (before) {
        case Before::Null:
        case Before::Unseen:
            break;
        case Before::Active:
            made(r, H, false, false);
            break;
        case Before::ActiveReceive:
            made(r, H, false, true);
            break;
        case Before::Shared:
            r.markShared(H);
            break;
        case Before::SharedOne:
            r.markShared(H);
            made(r, H, false, true);
            break;
        case Before::SharedTwo:
            made(r, H, false, true);
            made(r, H, false, false);
            break;
        case Before::Inactive:
            made(r, H, true, false);
            break;
        case Before::Started:
            made(r, H, true, false);
            r.started(H);
            break;
        case Before::StartedReceive:
            made(r, H, true, true);
            r.started(H);
            break;
        case Before::CancelledReceive:
            made(r, H, false, true);
            r.cancelled(H);
            break;
        case Before::CancelledStartedReceive:
            made(r, H, true, true);
            r.started(H);
            r.cancelled(H);
            break;
        case Before::Stale:
            made(r, H, false, false);
            r.completed(H, nullptr);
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
            made(r, h, false, false);
            break;
        case Event::Persistent:
            made(r, h, true, false);
            break;
        case Event::Start:
            finding = r.judgeStart(h);
            r.started(h);
            break;
        case Event::Complete:
            finding = r.judgeCompletion(h);
            ended = ends(r.completed(h, nullptr));
            break;
        case Event::Cancel:
            finding = r.judgeCancel(h);
            break;
        case Event::Free:
            finding = r.judgeFree(h);
            ended = ends(r.freed(h, nullptr));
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
    {"persistent_on_shared_value", Before::SharedTwo, Event::Persistent, Finding::None, Standing::Inactive, false, 1},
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
    {"start_unseen", Before::Unseen, Event::Start, Finding::Unknown, Standing::Unknown, false, 0},
    // Wait and test calls that report the request complete.
    {"complete_active", Before::Active, Event::Complete, Finding::None, Standing::Stale, true, 0},
    {"complete_one_of_two_shared", Before::SharedTwo, Event::Complete, Finding::None, Standing::Active, true, 1},
    {"complete_last_shared", Before::SharedOne, Event::Complete, Finding::None, Standing::SharedIdle, true, 0},
    {"complete_shared_unheld", Before::Shared, Event::Complete, Finding::None, Standing::SharedIdle, false, 0},
    {"complete_started", Before::Started, Event::Complete, Finding::None, Standing::Inactive, false, 1},
    {"complete_inactive", Before::Inactive, Event::Complete, Finding::None, Standing::Inactive, false, 1},
    {"complete_stale", Before::Stale, Event::Complete, Finding::NotValid, Standing::Stale, false, 0},
    {"complete_unseen", Before::Unseen, Event::Complete, Finding::Unknown, Standing::Unknown, false, 0},
    // Cancel changes nothing.
    {"cancel_active", Before::Active, Event::Cancel, Finding::None, Standing::Active, false, 1},
    {"cancel_started", Before::Started, Event::Cancel, Finding::None, Standing::Started, false, 1},
    {"cancel_inactive", Before::Inactive, Event::Cancel, Finding::None, Standing::Inactive, false, 1},
    {"cancel_stale", Before::Stale, Event::Cancel, Finding::NotValid, Standing::Stale, false, 0},
    {"cancel_unseen", Before::Unseen, Event::Cancel, Finding::Unknown, Standing::Unknown, false, 0},
    // MPI_Request_free.
    {"free_inactive", Before::Inactive, Event::Free, Finding::None, Standing::Stale, true, 0},
    {"free_active_send", Before::Active, Event::Free, Finding::None, Standing::Stale, true, 0},
    {"free_active_receive", Before::ActiveReceive, Event::Free, Finding::ActiveReceive, Standing::Stale, true, 0},
    {"free_started_send", Before::Started, Event::Free, Finding::None, Standing::Stale, true, 0},
    {"free_started_receive", Before::StartedReceive, Event::Free, Finding::ActivePersistentReceive, Standing::Stale,
     true, 0},
    // A cancelled receive is completed by its free.
    {"free_cancelled_receive", Before::CancelledReceive, Event::Free, Finding::None, Standing::Stale, true, 0},
    {"free_cancelled_started_receive", Before::CancelledStartedReceive, Event::Free, Finding::None, Standing::Stale,
     true, 0},
    {"complete_cancelled_receive", Before::CancelledReceive, Event::Complete, Finding::None, Standing::Stale, true, 0},
    // A receive on the shared value is complete already: no warning.
    {"free_one_of_two_shared", Before::SharedTwo, Event::Free, Finding::None, Standing::Active, true, 1},
    {"free_shared_receive", Before::SharedOne, Event::Free, Finding::None, Standing::SharedIdle, true, 0},
    {"start_shared", Before::SharedOne, Event::Start, Finding::NotPersistent, Standing::Active, false, 1},
    {"free_shared_unheld", Before::Shared, Event::Free, Finding::None, Standing::SharedIdle, false, 0},
    {"free_stale", Before::Stale, Event::Free, Finding::NotValid, Standing::Stale, false, 0},
    {"free_unseen", Before::Unseen, Event::Free, Finding::Unknown, Standing::Unknown, false, 0},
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
    made(r, MPI_REQUEST_NULL, false, false);
    EXPECT_EQ(r.standing(MPI_REQUEST_NULL), Standing::Null);
    EXPECT_EQ(r.liveRequests(), 0);
    EXPECT_EQ(r.judgeStart(MPI_REQUEST_NULL), Finding::IsNull);
    EXPECT_EQ(r.judgeCancel(MPI_REQUEST_NULL), Finding::IsNull);
    EXPECT_EQ(r.judgeFree(MPI_REQUEST_NULL), Finding::IsNull);
    EXPECT_EQ(r.judgeCompletion(MPI_REQUEST_NULL), Finding::None);
    EXPECT_FALSE(ends(r.completed(MPI_REQUEST_NULL, nullptr)));
    EXPECT_FALSE(ends(r.freed(MPI_REQUEST_NULL, nullptr)));
}

// The mark of MPI_Cancel lasts for one activation of a persistent
// receive: started again, its free is the free of an active receive.
TEST(RequestRegistry, CancelMarksOneActivation) {
    MPO_RequestRegistry r;
    made(r, H, true, true);
    r.started(H);
    r.cancelled(H);
    r.completed(H, nullptr);
    r.started(H);
    EXPECT_EQ(r.judgeFree(H), Finding::ActivePersistentReceive);
    // A value handed out again starts unmarked.
    const MPI_Request other = handle(2);
    made(r, other, false, true);
    r.cancelled(other);
    r.completed(other, nullptr);
    made(r, other, false, true);
    EXPECT_EQ(r.judgeFree(other), Finding::ActiveReceive);
}

// A persistent request lives from its creation to MPI_Request_free, through
// any number of starts and completions.
TEST(RequestRegistry, PersistentRequestLivesUntilItsFree) {
    MPO_RequestRegistry r;
    made(r, H, true, true);
    for (int round = 0; round < 20; ++round) {
        EXPECT_EQ(r.judgeStart(H), Finding::None);
        r.started(H);
        EXPECT_EQ(r.standing(H), Standing::Started);
        EXPECT_FALSE(ends(r.completed(H, nullptr)));
        EXPECT_EQ(r.standing(H), Standing::Inactive);
    }
    EXPECT_FALSE(ends(r.completed(H, nullptr)));  // a wait on the inactive request
    EXPECT_EQ(r.liveRequests(), 1);
    EXPECT_EQ(r.judgeFree(H), Finding::None);
    EXPECT_EQ(r.freed(H, nullptr), H);
    EXPECT_EQ(r.liveRequests(), 0);
    EXPECT_EQ(r.judgeFree(H), Finding::NotValid);
}

// An initiation over a variable that still holds a live request loses that
// request unless the program kept a copy, which a call naming it shows.
TEST(RequestRegistry, RequestsLostByAnInitiationOverTheirVariable) {
    MPO_RequestRegistry r;
    const MPI_Request copied = handle(2), lost = handle(3), persistent = handle(4), freed = handle(5),
                      shared = handle(6), next = handle(7);
    MPO_RequestRegistry::Overwrite by;
    by.callId = 77;
    by.line = 12;
    std::string file = "app.c";
    by.file = file.c_str();
    MPO_RequestRegistry::Origin origin;
    origin.callId = 66;
    origin.line = 10;
    std::string madeIn = "made.c";
    origin.file = madeIn.c_str();
    for (MPI_Request h : {copied, freed}) made(r, h, false, true);
    r.created(lost, false, true, nullptr, origin);
    made(r, persistent, true, false);
    r.markShared(shared);
    made(r, shared, false, false);
    made(r, next, false, false);
    for (MPI_Request h : {copied, lost, persistent, freed, shared}) r.overwritten(h, next, by);
    r.overwritten(next, next, by);                 // the same value written again
    r.overwritten(MPI_REQUEST_NULL, next, by);     // nothing was held
    r.overwritten(handle(9), next, by);            // an unseen value
    r.completed(copied, nullptr);
    r.freed(freed, nullptr);
    file = "changed";  // the registry keeps its own copies of the names
    madeIn = "changed";

    const std::vector<MPO_RequestRegistry::Lost> left = r.lostRequests();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].handle, lost);
    EXPECT_EQ(left[1].handle, persistent);
    EXPECT_EQ(left[0].overwrite.callId, 77);
    EXPECT_EQ(left[0].overwrite.line, 12);
    EXPECT_STREQ(left[0].overwrite.file, "app.c");
    // Each lost request names the call that made it, and where.
    EXPECT_EQ(left[0].made.callId, 66);
    EXPECT_EQ(left[0].made.line, 10);
    EXPECT_STREQ(left[0].made.file, "made.c");
    EXPECT_EQ(left[1].made.line, 0);

    // The value handed out again starts without the mark.
    r.completed(lost, nullptr);
    made(r, lost, false, false);
    EXPECT_EQ(r.lostRequests().size(), 1u);
}

// While checking was off the library may hand out a stale value again: once
// the registry learns of the switch, stale values are merely unknown, and
// live requests stay live.
TEST(RequestRegistry, CheckingSwitchedOffForgetsStaleValues) {
    MPO_RequestRegistry r;
    const MPI_Request stale = handle(2), live = handle(3), shared = handle(4);
    made(r, stale, false, false);
    r.completed(stale, nullptr);
    made(r, live, false, false);
    r.markShared(shared);
    r.followSwitch(0);
    EXPECT_TRUE(r.allFollowed());
    EXPECT_EQ(r.standing(stale), Standing::Stale);
    r.followSwitch(1);
    EXPECT_FALSE(r.allFollowed());
    EXPECT_EQ(r.standing(stale), Standing::Unknown);
    EXPECT_EQ(r.standing(live), Standing::Active);
    EXPECT_EQ(r.judgeCompletion(stale), Finding::Unknown);
    made(r, shared, false, false);
    made(r, shared, false, false);
    EXPECT_EQ(r.liveRequests(), 3);
}

// The snapshot of a completion call holds each handle with its record, and
// none for a negative count or a null array.
TEST(RequestRegistry, SnapshotOfACompletionCall) {
    MPO_RequestRegistry r;
    made(r, H, false, false);
    MPI_Request array[3] = {H, MPI_REQUEST_NULL, handle(8)};
    const MPO_RequestRegistry::Slot* slots = r.snapshot(array, 3);
    array[0] = MPI_REQUEST_NULL;  // the real call completes the request
    EXPECT_EQ(slots[0].handle, H);
    ASSERT_NE(slots[0].record, nullptr);
    EXPECT_EQ(MPO_RequestRegistry::standingOf(slots[0].record, slots[0].handle), Standing::Active);
    EXPECT_EQ(slots[1].record, nullptr);
    EXPECT_EQ(slots[2].record, nullptr);
    EXPECT_EQ(r.completed(slots[0].record, slots[0].handle, &array[0]), H);
    r.snapshot(nullptr, 5);
    r.snapshot(array, -3);
}

// The requests on the library's shared value, each written into one of the
// variables v0..v3: "send vK" is an initiation that hands the shared value
// to vK, "done vK" a completion through vK, "done cK" one through a copy
// that no initiation wrote, "recv vK" an initiation of a request of its own
// into vK.  A completion through a variable takes that variable's request,
// one through a copy the oldest request written over in its variable, else
// the oldest one still in its variable; a request completed through a copy
// and then through its variable (or the other way round) counts once.
struct SharedCase {
    const char* name;
    const char* script;
    long live;  // requests live at the end
};

void PrintTo(const SharedCase& c, std::ostream* os) { *os << c.name; }

const SharedCase kShared[] = {
    {"three_sends_one_waited", "send v0; send v1; send v2; done v1", 2},
    {"three_sends_all_waited", "send v0; send v1; send v2; done v2; done v0; done v1", 0},
    {"scratch_variable_completed_through_copies", "send v0; send v0; send v0; done c0; done c1; done c2", 0},
    {"written_over_and_never_completed", "send v0; send v0; done v0", 1},
    {"written_over_taken_by_a_copy_first", "send v0; send v0; done c0; done v0", 0},
    {"written_over_by_a_request_of_its_own", "send v0; recv v0; done c0", 1},
    {"through_a_copy_then_its_variable_counts_once", "send v0; done c0; done v0; send v1", 1},
    {"through_its_variable_then_a_copy_counts_once", "send v0; done v0; done c0; send v1", 1},
    {"a_copy_of_a_later_request_while_an_older_is_held", "send v0; send v1; done c0; done v0; send v2", 1},
    {"more_completions_than_requests", "send v0; done c0; done c1; done c2", 0},
};

class SharedValue : public ::testing::TestWithParam<SharedCase> {};

TEST_P(SharedValue, OneHolderPerRequest) {
    const SharedCase& c = GetParam();
    MPO_RequestRegistry r;
    const MPI_Request shared = handle(20);
    r.markShared(shared);
    MPI_Request v[4] = {MPI_REQUEST_NULL, MPI_REQUEST_NULL, MPI_REQUEST_NULL, MPI_REQUEST_NULL};
    MPI_Request copies[3];
    int own = 0;
    std::istringstream script(c.script);
    std::string step;
    while (std::getline(script, step, ';')) {
        std::istringstream words(step);
        std::string what, where;
        words >> what >> where;
        ASSERT_EQ(where.size(), 2u) << step;
        const int k = where[1] - '0';
        MPI_Request* variable = where[0] == 'v' ? &v[k] : &copies[k];
        if (what == "send") {
            r.created(shared, false, false, variable);
        } else if (what == "recv") {
            r.created(handle(30 + own++), false, true, variable);
        } else {
            ASSERT_EQ(what, "done") << step;
            r.completed(shared, variable);
        }
    }
    EXPECT_EQ(r.liveRequests(), c.live);
    EXPECT_EQ(r.standing(shared), c.live - own > 0 ? Standing::Active : Standing::SharedIdle);
}

INSTANTIATE_TEST_SUITE_P(Scripts, SharedValue, ::testing::ValuesIn(kShared),
                         [](const ::testing::TestParamInfo<SharedCase>& info) { return std::string(info.param.name); });

// Every request on a shared value has a tracker key of its own, which no
// request object of the library has (an odd number) and which is used again
// once its request is gone; a value that turns out to be shared keeps its
// own handle as the key of the request that held it first.
TEST(RequestRegistry, TrackerKeysOfSharedRequests) {
    MPO_RequestRegistry r;
    const MPI_Request shared = handle(20);
    r.markShared(shared);
    MPI_Request a, b, c;
    const MPI_Request ka = r.created(shared, false, false, &a);
    const MPI_Request kb = r.created(shared, false, false, &b);
    EXPECT_NE(ka, kb);
    for (MPI_Request key : {ka, kb}) {
        EXPECT_NE(key, MPI_REQUEST_NULL);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(key) & 1, 1u);
    }
    EXPECT_EQ(r.completed(shared, &a), ka);
    EXPECT_EQ(r.created(shared, false, false, &c), ka);

    const MPI_Request one = handle(21);
    EXPECT_EQ(r.created(one, false, false, &a), one);
    const MPI_Request second = r.created(one, false, false, &b);
    EXPECT_NE(second, one);
    EXPECT_EQ(r.completed(one, &a), one);
    EXPECT_EQ(r.completed(one, &b), second);
    EXPECT_EQ(r.standing(one), Standing::SharedIdle);
}

// Past kMaxHolders requests on shared values the rest are counted without a
// holder or a tracker key; completions take them too.
TEST(RequestRegistry, RequestsBeyondTheHoldersAreCounted) {
    MPO_RequestRegistry r;
    const MPI_Request shared = handle(20);
    r.markShared(shared);
    std::vector<MPI_Request> variables(MPO_RequestRegistry::kMaxHolders + 3);
    for (MPI_Request& v : variables) r.created(shared, false, false, &v);
    EXPECT_EQ(r.unlisted(), 3);
    EXPECT_EQ(r.liveRequests(), static_cast<long>(variables.size()));
    MPI_Request copy;
    for (size_t i = 0; i < variables.size(); ++i) r.completed(shared, &copy);
    EXPECT_EQ(r.unlisted(), 0);
    EXPECT_EQ(r.liveRequests(), 0);
}

// What the debug server is told of lost requests: each lost request once,
// and, once a call names it, that it is not lost; a request named before
// the server was told of it is never mentioned.
TEST(RequestRegistry, LostRequestsToldOnceAndTakenBack) {
    MPO_RequestRegistry r;
    const MPI_Request told = handle(2), quiet = handle(3), next = handle(4);
    MPO_RequestRegistry::Overwrite by;
    by.callId = 77;
    for (MPI_Request h : {told, quiet, next}) made(r, h, false, false);
    EXPECT_FALSE(r.lostChanged());
    r.overwritten(told, next, by);
    r.overwritten(quiet, next, by);
    EXPECT_TRUE(r.lostChanged());
    r.named(quiet);
    std::vector<MPO_RequestRegistry::Lost> news = r.takeLostNews();
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0].handle, told);
    EXPECT_TRUE(r.takeLostGone().empty());
    EXPECT_FALSE(r.lostChanged());
    EXPECT_TRUE(r.takeLostNews().empty());
    r.named(told);
    EXPECT_TRUE(r.lostChanged());
    EXPECT_EQ(r.takeLostGone(), std::vector<MPI_Request>{told});
    EXPECT_FALSE(r.lostChanged());
    EXPECT_TRUE(r.lostRequests().empty());
}

// A completion call made inside another one (from a callback that the
// library runs in it) takes its snapshot in a buffer of its own.
TEST(RequestRegistry, NestedSnapshotsKeepTheirOwnBuffers) {
    MPO_RequestRegistry r;
    made(r, H, false, false);
    const MPI_Request outer[1] = {H};
    const MPI_Request inner[4] = {handle(2), handle(3), handle(4), handle(5)};
    const MPO_RequestRegistry::Slot* slots = r.snapshot(outer, 1, 0);
    r.snapshot(inner, 4, 1);
    EXPECT_EQ(slots[0].handle, H);
    EXPECT_NE(slots[0].record, nullptr);
}

// Each request made gets a later serial.
TEST(RequestRegistry, SerialOfEveryRequestMade) {
    MPO_RequestRegistry r;
    const unsigned long before = r.serial();
    made(r, H, false, false);
    EXPECT_GT(r.find(H)->serial, before);
    EXPECT_EQ(r.find(H)->serial, r.serial());
}

}  // namespace
