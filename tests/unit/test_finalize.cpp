// MPI_Finalize's eleven shutdown steps on a client, without the server:
// the order of its messages, their texts, types and gates, the listing that
// each tracker variant gives, the pending-message probe and the usage files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "MPO_ResourceGathererDummy.h"
#include "MPO_ResourceGathererFull.h"
#include "MPO_ResourceGathererGraph.h"
#include "MPO_ThreadViolationInfo.h"
#include "capture_log.h"
#include "mpo_Finalize.h"

using namespace MPO;

namespace {

// The line number is what ties a handle to the text printed for it: leaveOneOfEach() gives each
// call its own line, 1 to 8, so "created at app.c line: 2" in an expected listing can only be the
// MPI_INT entry.
MPO_SourceLocation at(int line) { return MPO_SourceLocation("app.c", line); }

// The names are relative, so the shutdown writes these files into whatever directory is current.
// That is why the fixture moves to a scratch directory first, and why exists() has to be called
// before TearDown() moves back.
const char* const kUsageFiles[] = {"Teplax_ress_datatype_usage.0.mdg", "Teplax_ress_op_usage.0.mdg",
                                   "Teplax_ress_request_usage.0.mdg",  "Teplax_ress_group_usage.0.mdg",
                                   "Teplax_ress_comm_usage.0.mdg",     "Teplax_ress_errhandler_usage.0.mdg"};

// This ends in a newline and therefore matches texts(). Tests that compare heads() spell the
// sentence out without it, because heads() cuts at the first newline.
const char* const kThreadNote = "Note: The minimal threadlevel required by this run was: MPI_THREAD_SINGLE\n";

// The six trackers of one variant in place of the process's, and a scratch
// working directory for the usage files.
template <template <class> class Tracker>
struct Trackers;

// The three specialisations share the same six member names. use() and leaveOneOfEach() are
// templates that rely on those names alone, so a member renamed or left out in one variant breaks
// the tests that use it at compile time.
template <>
struct Trackers<MPO_ResourceGathererFull> {
    MPO_ResourceGathererFull<MPO_Datatype> datatypes{"MPI_Datatype", true, true, true, true, true};
    MPO_ResourceGathererFull<MPO_Op> ops{"MPI_Op", true, true, false, true, false};
    MPO_ResourceGathererFull<MPO_Comm> comms{"MPI_Comm", true, true, false, true, true};
    MPO_ResourceGathererFull<MPI_Errhandler> errhandlers{"MPI_Errhandler", true, true, false, true, false};
    MPO_ResourceGathererFull<MPI_Request> requests{"MPI_Request", true, true, false, true, false};
    MPO_ResourceGathererFull<MPO_Group> groups{"MPI_Group", true, true, false, true, true};
};

// These take no flags and, as the usage-curve test shows, can tell how many handles are left and
// what the peak was, but not where a handle was created.
template <>
struct Trackers<MPO_ResourceGathererGraph> {
    MPO_ResourceGathererGraph<MPO_Datatype> datatypes{"MPI_Datatype"};
    MPO_ResourceGathererGraph<MPO_Op> ops{"MPI_Op"};
    MPO_ResourceGathererGraph<MPO_Comm> comms{"MPI_Comm"};
    MPO_ResourceGathererGraph<MPI_Errhandler> errhandlers{"MPI_Errhandler"};
    MPO_ResourceGathererGraph<MPI_Request> requests{"MPI_Request"};
    MPO_ResourceGathererGraph<MPO_Group> groups{"MPI_Group"};
};

// These accept the same calls as the other two variants but keep nothing, so a shutdown with them
// finds no leftovers, no peaks and no files to write.
template <>
struct Trackers<MPO_ResourceGathererDummy> {
    MPO_ResourceGathererDummy<MPO_Datatype> datatypes;
    MPO_ResourceGathererDummy<MPO_Op> ops;
    MPO_ResourceGathererDummy<MPO_Comm> comms;
    MPO_ResourceGathererDummy<MPI_Errhandler> errhandlers;
    MPO_ResourceGathererDummy<MPI_Request> requests;
    MPO_ResourceGathererDummy<MPO_Group> groups;
};

class Shutdown : public teplax_test::ClientState {
protected:
    void SetUp() override {
        ClientState::SetUp();
        // The values must stand in the order of the members of the saved struct. Each pointer has
        // a different type, so a mix-up does not compile.
        saved = {MPO_Space::our_op_traces, MPO_Space::our_errhandler_traces, MPO_Space::our_request_traces,
                 MPO_Space::our_group_traces};
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        home = cwd;
        // This must be a writable array: mkdtemp replaces the six X in place, and the same array
        // then names the new directory for chdir.
        char pattern[] = "/tmp/teplax_finalize_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        ASSERT_EQ(chdir(pattern), 0);
    }
    void TearDown() override {
        ASSERT_EQ(chdir(home.c_str()), 0);
        // Each test's trackers are locals of its body and are gone when TearDown() runs, so the
        // registry pointers must be put back before anything uses them again.
        MPO_Space::our_op_traces = saved.ops;
        MPO_Space::our_errhandler_traces = saved.errhandlers;
        MPO_Space::our_request_traces = saved.requests;
        MPO_Space::our_group_traces = saved.groups;
        ClientState::TearDown();
    }
    // Only addresses are stored, so the set passed in must outlive every MPO_Finalize check that
    // follows in the test.
    template <class Set>
    void use(Set& t) {
        MPO_Space::our_datatype_traces = &t.datatypes;
        MPO_Space::our_op_traces = &t.ops;
        MPO_Space::our_comm_traces = &t.comms;
        MPO_Space::our_errhandler_traces = &t.errhandlers;
        MPO_Space::our_request_traces = &t.requests;
        MPO_Space::our_group_traces = &t.groups;
    }
    // One handle of every kind left over, one datatype freed.
    template <class Set>
    void leaveOneOfEach(Set& t) {
        t.requests.addAndSetCreation(request, at(1));
        // Two datatypes exist at once before MPI_DOUBLE is freed, so the shutdown reports 1 left
        // but a maximum of 2. The other kinds each give 1 and 1, which shows that the peak is kept
        // apart from the current count.
        t.datatypes.addAndSetCreation(MPI_INT, at(2));
        t.datatypes.addAndSetCreation(MPI_DOUBLE, at(3));
        t.datatypes.findAndSetFree(MPI_DOUBLE, at(4));
        t.errhandlers.addAndSetCreation(MPI_ERRORS_RETURN, at(5));
        t.comms.addAndSetCreation(MPI_COMM_SELF, at(6));
        t.groups.addAndSetCreation(MPI_GROUP_EMPTY, at(7));
        t.ops.addAndSetCreation(MPI_SUM, at(8));
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> result;
        for (const auto& m : log.messages) result.push_back(m.text);
        return result;
    }
    // The first line of every message.
    std::vector<std::string> heads() const {
        // A text without a newline is kept whole, since find() then returns npos. The blank before
        // the newline survives the cut, which is why the expected heads end in "! ".
        std::vector<std::string> result;
        for (const auto& m : log.messages) result.push_back(m.text.substr(0, m.text.find('\n')));
        return result;
    }
    static bool exists(const char* name) { return std::ifstream(name).good(); }

    // A request handle as the library hands it out: only its value counts.
    MPI_Request request = reinterpret_cast<MPI_Request>(static_cast<intptr_t>(0x5000));

private:
    struct {
        MPO_ResourceGatherer<MPO_Op>* ops;
        MPO_ResourceGatherer<MPI_Errhandler>* errhandlers;
        MPO_ResourceGatherer<MPI_Request>* requests;
        MPO_ResourceGatherer<MPO_Group>* groups;
    } saved;
    std::string home;
};

using Heads = std::vector<std::string>;

TEST_F(Shutdown, FullHistoriesInTheOrderOfTheSteps) {
    Trackers<MPO_ResourceGathererFull> t;
    use(t);
    leaveOneOfEach(t);
    MPO_Finalize().checkPrerequisites();
    // Six kinds give a warning and a note each, and the thread level closes the list: 13 messages.
    // Requests come first and operators last, and the index arithmetic further down depends on
    // this order.
    EXPECT_EQ(heads(), (Heads{"WARNING: MPI_Finalize: There are still 1 active/non-freed Requests! ",
                              "NOTE: the run needed a maximum of 1 requests! ",
                              "WARNING: MPI_Finalize: There are still 1 datatypes left ! ",
                              "NOTE: the run needed a maximum of 2 Datatypes ! ",
                              "WARNING: MPI_Finalize: There are still 1 errorhandlers left ! ",
                              "NOTE: the run needed a maximum of 1 Errhandlers ! ",
                              "WARNING: MPI_Finalize: There are still 1 communicators left ! ",
                              "NOTE: the run needed a maximum of 1 Communicators ! ",
                              "WARNING: MPI_Finalize: There are still 1 groups left ! ",
                              "NOTE: the run needed a maximum of 1 Groups ! ",
                              "WARNING: MPI_Finalize: There are still 1 operators left ! ",
                              "NOTE: the run needed a maximum of 1 Operators ! ",
                              "Note: The minimal threadlevel required by this run was: MPI_THREAD_SINGLE"}));
    EXPECT_EQ(log.messages[2].text,
              "WARNING: MPI_Finalize: There are still 1 datatypes left ! \n"
              "Listing of information for all remaining Datatypes:\n"
              "\nInformation for Resource of type MPI_Datatype:\n"
              "created at app.c line: 2\nnot yet commited.\nnot yet freed.\n\n");
    const int codes[] = {WARN_REQUESTS_LEFT, WARN_DATATYPES_NOT_FREED, WARN_ERRHANDLERS_NOT_FREED, WARN_COMMS_NOT_FREED,
                         WARN_GROUPS_NOT_FREED, WARN_OPS_NOT_FREED};
    // Warnings stand at even indexes with their notes right after: i = 3 reads messages 6 and 7,
    // the communicators. The codes array must keep the same order.
    for (int i = 0; i < 6; ++i) {
        const auto& warning = log.messages[2 * i];
        EXPECT_EQ(warning.type, MPO_MSG_TYPE_WARNING);
        EXPECT_EQ(warning.code, codes[i]);
        EXPECT_EQ(warning.call, "MPI_Finalize");
        EXPECT_EQ(warning.callId, MPO_CALL_ID_FINALIZE);
        const auto& note = log.messages[2 * i + 1];
        EXPECT_EQ(note.type, MPO_MSG_TYPE_NOTE);
        // A note belongs to no call: its code is undefined, its call name empty and its call id
        // the end marker, unlike the warning just before it.
        EXPECT_EQ(note.code, ERR_UNDEFINED);
        EXPECT_EQ(note.call, "");
        EXPECT_EQ(note.callId, MPO_LAST_CALL_ID);
    }
    for (const char* name : kUsageFiles) EXPECT_TRUE(exists(name)) << name;
}

// Below DEBUG_MODE 1 only the warnings on datatypes, communicators, groups
// and operators and the thread-level note remain.
TEST_F(Shutdown, GatesBelowWarnings) {
    Trackers<MPO_ResourceGathererFull> t;
    use(t);
    leaveOneOfEach(t);
    for (int mode : {0, -1}) {
        // The sink keeps adding up, so it is emptied before each run. The trackers need no reset,
        // because reporting leftovers does not remove them and both modes must give the same five
        // heads.
        log.messages.clear();
        DEBUG_MODE = mode;
        MPO_Finalize().checkPrerequisites();
        EXPECT_EQ(heads(), (Heads{"WARNING: MPI_Finalize: There are still 1 datatypes left ! ",
                                  "WARNING: MPI_Finalize: There are still 1 communicators left ! ",
                                  "WARNING: MPI_Finalize: There are still 1 groups left ! ",
                                  "WARNING: MPI_Finalize: There are still 1 operators left ! ",
                                  "Note: The minimal threadlevel required by this run was: MPI_THREAD_SINGLE"}))
            << mode;
    }
}

TEST_F(Shutdown, UsageCurvesGiveTheFixedSentenceAndAllFreedGivesOnlyTheNote) {
    Trackers<MPO_ResourceGathererGraph> t;
    use(t);
    t.comms.addAndSetCreation(MPI_COMM_SELF, MPO_SourceLocation());
    // Created and then freed, the datatype leaves nothing to warn about, yet the peak of 1 still
    // earns a note. The communicator stays and gets both messages.
    t.datatypes.addAndSetCreation(MPI_INT, MPO_SourceLocation());
    t.datatypes.findAndSetFree(MPI_INT, MPO_SourceLocation());
    // With this mode the expected warning spells the call MPI_FINALIZE, where the other tests get
    // MPI_Finalize.
    INTERFACE_MODE = 1;
    MPO_Finalize().checkPrerequisites();
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           "NOTE: the run needed a maximum of 1 Datatypes ! \n",
                           "WARNING: MPI_FINALIZE: There are still 1 communicators left ! \n"
                           "Listing of information for all remaining Communicators:\n"
                           "Can`t give detailed information about the resources as no source-locations are present.\n",
                           "NOTE: the run needed a maximum of 1 Communicators ! \n", kThreadNote}));
    EXPECT_TRUE(exists("Teplax_ress_datatype_usage.0.mdg"));
    EXPECT_TRUE(exists("Teplax_ress_comm_usage.0.mdg"));
    // A tracker that never saw a handle writes no usage file and adds no message.
    EXPECT_FALSE(exists("Teplax_ress_op_usage.0.mdg"));
}

TEST_F(Shutdown, NoTrackingReportsOnlyTheThreadLevel) {
    Trackers<MPO_ResourceGathererDummy> t;
    use(t);
    leaveOneOfEach(t);
    MPO_Finalize().checkPrerequisites();
    EXPECT_EQ(texts(), (std::vector<std::string>{kThreadNote}));
    for (const char* name : kUsageFiles) EXPECT_FALSE(exists(name)) << name;
}

TEST_F(Shutdown, AMessageNeverReceivedIsPendingFromDebugModeOne) {
    Trackers<MPO_ResourceGathererDummy> t;
    use(t);
    int value = 7;
    // Nobody has posted a receive, so this standard send returns only because the library buffers
    // it; the single int keeps the message small enough for that.
    PMPI_Send(&value, 1, MPI_INT, 0, 3, MPI_COMM_SELF);
    MPO_Space::our_comms.insert(MPO_Comm());  // a null entry is passed over
    // The first run must stay silent about the waiting message and give just the note, message 0.
    // The second adds the warning as message 1 and its own note as message 2.
    DEBUG_MODE = 0;
    MPO_Finalize().checkPrerequisites();
    DEBUG_MODE = 1;
    MPO_Finalize().checkPrerequisites();
    // The message has to be taken out again, or it would still be waiting on MPI_COMM_SELF for
    // later tests in this process and add a pending warning to theirs.
    PMPI_Recv(&value, 1, MPI_INT, 0, 3, MPI_COMM_SELF, MPI_STATUS_IGNORE);
    EXPECT_EQ(texts(), (std::vector<std::string>{kThreadNote, "WARNING: MPI_Finalize: There are still pending messages!\n",
                                                 kThreadNote}));
    EXPECT_EQ(log.messages[1].code, WARN_PENDING_MESSAGES_LEFT);
}

// Communicators freed where the checker could not see them stay in the
// registry; the probe must not follow them (a freed handle points at
// released memory, here at bytes that no communicator ever had), while a
// live one still reports its waiting message.
TEST_F(Shutdown, CommunicatorsFreedUnseenAreNotProbed) {
    Trackers<MPO_ResourceGathererDummy> t;
    use(t);
    MPI_Comm dup = MPI_COMM_NULL;
    PMPI_Comm_dup(MPI_COMM_SELF, &dup);
    // The free sets dup to MPI_COMM_NULL, so the old value is copied first. Going through PMPI
    // keeps the checker from seeing either call.
    const MPI_Comm freed = dup;
    PMPI_Comm_free(&dup);
    // Static storage keeps the address readable for the whole run, so a probe that did follow the
    // handle would meet these bytes and not unmapped memory.
    static unsigned char released[4096];
    std::memset(released, 0xa5, sizeof released);
    MPO_Space::our_comms.insert(MPO_Comm(freed));
    MPO_Space::our_comms.insert(MPO_Comm(reinterpret_cast<MPI_Comm>(released)));
    int value = 7;
    // Without a real waiting message the test would also pass if the probe skipped every
    // communicator.
    PMPI_Send(&value, 1, MPI_INT, 0, 3, MPI_COMM_SELF);
    MPO_Finalize().checkPrerequisites();
    PMPI_Recv(&value, 1, MPI_INT, 0, 3, MPI_COMM_SELF, MPI_STATUS_IGNORE);
    EXPECT_EQ(texts(), (std::vector<std::string>{"WARNING: MPI_Finalize: There are still pending messages!\n",
                                                 kThreadNote}));
}

TEST(ThreadViolationInfo, ParticipantsOneALineWithLocationsWhereKnown) {
    MPO_ThreadViolationInfo info(3, MPO_SourceLocation("app.c", 12));
    // The constructor has already entered thread 3, so this makes two. The default location counts
    // as unknown, and the line for thread 5 therefore ends after its id.
    info.addParticipant(5, MPO_SourceLocation());
    std::ostringstream os;
    info.printParticipants(os);
    // The newline separates participants and does not follow the last one.
    EXPECT_EQ(os.str(), "Participant: ThreadID = 3, Location: app.c line: 12\nParticipant: ThreadID = 5");
    EXPECT_EQ(info.getNumParticipants(), 2);
    std::ostringstream none;
    // A default-made object has no participants and prints nothing, not even an empty line.
    MPO_ThreadViolationInfo().printParticipants(none);
    EXPECT_EQ(none.str(), "");
}

}  // namespace
