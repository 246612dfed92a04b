// Calls made while another call is being handled (from a callback that the
// library runs): no check and no usage record, but the handles they make,
// commit and free enter and leave the registries, with creation and free
// records at the calls' own locations, as at the top level.  While checking
// is switched off nothing is followed.  One process; the entry points are
// the checker's, reached with the re-entrancy flag set as a callback finds
// it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "capture_log.h"
#include "MPO_ResourceGathererFull.h"
#include "MPO_Space.h"
#include "mpo-profile-state.h"
#include "teplax.h"

using namespace MPO;

namespace {

// One name serves both as the file argument of the calls and in the text that at() expects, so the
// two cannot drift apart.
char kFile[] = "callback.c";

// Returns the tracker's printed trace as a string to search. The tests also ask for it after a
// handle has been freed, so the caller must still have the handle's old value.
template <class T>
std::string history(MPO_ResourceGatherer<T>* tracker, T handle) {
    std::ostringstream text;
    tracker->findAndPrintTrace(handle, text);
    return text.str();
}

// Gives the location as the traces print it: at(12) is "callback.c line: 12". The tests put
// "created at ", "commited at " or "freed at " in front, so a change to the trace wording shows up
// here.
std::string at(int line) { return std::string(kFile) + " line: " + std::to_string(line); }

// A client's registries with full histories of every kind, and the flag of
// a call in progress; everything is put back afterwards.
class Reentrant : public teplax_test::ClientState {
protected:
    // The old pointers and containers have to be saved before the assignments and clears below,
    // which would otherwise destroy what TearDown puts back.
    void SetUp() override {
        ClientState::SetUp();
        // The values follow the field order of the struct: groups, operators, error handlers.
        saved = {MPO_Space::our_group_traces, MPO_Space::our_op_traces, MPO_Space::our_errhandler_traces};
        savedGroups = MPO_Space::our_groups;
        savedOps = MPO_Space::our_ops;
        savedErrhandlers = MPO_Space::our_errhandlers;
        savedFlag = MPO_in_profile;
        savedRun = MPO_run_state;
        // The trackers are members of the fixture, so these pointers are valid only as long as the
        // current test's object.
        MPO_Space::our_comm_traces = &comms;
        MPO_Space::our_group_traces = &groups;
        MPO_Space::our_datatype_traces = &datatypes;
        MPO_Space::our_op_traces = &ops;
        MPO_Space::our_errhandler_traces = &errhandlers;
        MPO_Space::our_groups.clear();
        MPO_Space::our_ops.clear();
        MPO_Space::our_errhandlers.clear();
        // The default handler ends the process on an error. Calls without a communicator, such as
        // MPI_Type_free, raise theirs on one of these two, depending on the MPI library.
        PMPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
        PMPI_Comm_set_errhandler(MPI_COMM_SELF, MPI_ERRORS_RETURN);
        // Each test body starts with this value; a test that needs another one sets it itself, and
        // TearDown restores the flag either way.
        MPO_in_profile = MPO_PROFILE_IN_CALL;
        MPO_run_state = MPO_RUN_SERVED;  // as in a client between MPI_Init and MPI_Finalize
    }
    // Undoes SetUp in reverse: this class's own state first, the base fixture's last.
    void TearDown() override {
        MPO_in_profile = savedFlag;
        MPO_run_state = savedRun;
        MPO_Space::our_group_traces = saved.groups;
        MPO_Space::our_op_traces = saved.ops;
        MPO_Space::our_errhandler_traces = saved.errhandlers;
        MPO_Space::our_groups = savedGroups;
        MPO_Space::our_ops = savedOps;
        MPO_Space::our_errhandlers = savedErrhandlers;
        ClientState::TearDown();
    }

    bool knownComm(MPI_Comm comm) const { return MPO_Space::our_comms.count(MPO_Comm(comm)) != 0; }
    bool knownGroup(MPI_Group group) const { return MPO_Space::our_groups.count(MPO_Group(group)) != 0; }
    // Gives -1 for a type that is not registered. It uses find because operator[] would add the
    // missing type and so falsify later lookups.
    int kind(MPI_Datatype type) const {
        auto it = MPO_Space::our_datatypes.find(MPO_Datatype(type));
        return it == MPO_Space::our_datatypes.end() ? -1 : it->second;
    }

    // GoogleTest builds a new fixture for each test, so the histories start empty and a handle
    // value that the library hands out again brings no trace from an earlier test.
    MPO_ResourceGathererFull<MPO_Comm> comms{"MPI_Comm", true, true, false, true, true};
    MPO_ResourceGathererFull<MPO_Group> groups{"MPI_Group", true, true, false, true, true};
    MPO_ResourceGathererFull<MPO_Datatype> datatypes{"MPI_Datatype", true, true, true, true, true};
    MPO_ResourceGathererFull<MPO_Op> ops{"MPI_Op", true, true, false, true, false};
    MPO_ResourceGathererFull<MPI_Errhandler> errhandlers{"MPI_Errhandler", true, true, false, true, false};

private:
    struct {
        MPO_ResourceGatherer<MPO_Group>* groups;
        MPO_ResourceGatherer<MPO_Op>* ops;
        MPO_ResourceGatherer<MPI_Errhandler>* errhandlers;
    } saved;
    std::map<MPO_Group, int> savedGroups;
    std::set<MPO_Op> savedOps;
    std::map<MPI_Errhandler, MPO_ErrhandlerRecord> savedErrhandlers;
    int savedFlag = 0;
    int savedRun = 0;
};

// Both bodies are empty because the tests need only functions of the right signature to register;
// no reduction is run with them.
void sum(void*, void*, int*, MPI_Datatype*) {}
void ignore(MPI_Comm*, int*, ...) {}

// Every constructor of communicators and groups, then their frees.
TEST_F(Reentrant, CommunicatorsAndGroupsAreFollowed) {
    MPI_Comm dup, split, created, cart, sub, graph;
    MPI_Group whole, one, none, both, common, rest, ranged, cut;
    // Everything is sized for the one process of MPI_COMM_SELF: a grid of one place, and a graph
    // whose only node has one edge, to itself.
    int dims[1] = {1}, periods[1] = {0}, remain[1] = {1}, index[1] = {1}, edges[1] = {0}, ranks[1] = {0};
    // First rank, last rank and stride, which selects rank 0 alone.
    int range[1][3] = {{0, 0, 1}};
    ASSERT_EQ(MPI_SOURCEINFO_Comm_dup(MPI_COMM_SELF, &dup, 10, kFile), MPI_SUCCESS);
    MPI_SOURCEINFO_Comm_split(dup, 0, 0, &split, 11, kFile);
    MPI_SOURCEINFO_Comm_group(dup, &whole, 12, kFile);
    MPI_SOURCEINFO_Comm_create(dup, whole, &created, 13, kFile);
    MPI_SOURCEINFO_Cart_create(dup, 1, dims, periods, 0, &cart, 14, kFile);
    MPI_SOURCEINFO_Cart_sub(cart, remain, &sub, 15, kFile);
    MPI_SOURCEINFO_Graph_create(dup, 1, index, edges, 0, &graph, 16, kFile);
    // With whole holding only rank 0, one, both, common and ranged have one process, while none,
    // rest and cut are empty.
    MPI_SOURCEINFO_Group_incl(whole, 1, ranks, &one, 20, kFile);
    MPI_SOURCEINFO_Group_excl(whole, 1, ranks, &none, 21, kFile);
    MPI_SOURCEINFO_Group_union(whole, one, &both, 22, kFile);
    MPI_SOURCEINFO_Group_intersection(whole, one, &common, 23, kFile);
    MPI_SOURCEINFO_Group_difference(whole, one, &rest, 24, kFile);
    // These two calls pass no location, so the groups they make are checked only for being
    // registered.
    MPI_Group_range_incl(whole, 1, range, &ranged);
    MPI_Group_range_excl(whole, 1, range, &cut);
    const struct {
        MPI_Comm comm;
        int line;
    } madeComms[] = {{dup, 10}, {split, 11}, {created, 13}, {cart, 14}, {sub, 15}, {graph, 16}};
    for (const auto& made : madeComms) {
        EXPECT_TRUE(knownComm(made.comm)) << "line " << made.line;
        EXPECT_NE(history(&comms, MPO_Comm(made.comm)).find("created at " + at(made.line)), std::string::npos);
    }
    EXPECT_TRUE(knownGroup(whole));
    EXPECT_NE(history(&groups, MPO_Group(whole)).find("created at " + at(12)), std::string::npos);
    // MPI_GROUP_EMPTY is handed out where a group has no process.
    for (MPI_Group group : {one, none, both, common, rest, ranged, cut}) EXPECT_TRUE(knownGroup(group));

    for (MPI_Group* group : {&one, &none, &both, &common, &rest, &ranged, &cut}) MPI_Group_free(group);
    // The free sets whole to MPI_GROUP_NULL, so the old value is kept for the lookups after it.
    const MPI_Group gone = whole;
    MPI_SOURCEINFO_Group_free(&whole, 30, kFile);
    EXPECT_FALSE(knownGroup(gone));
    EXPECT_NE(history(&groups, MPO_Group(gone)).find("freed at " + at(30)), std::string::npos);
    for (const auto& made : madeComms) {
        // The free overwrites the handle it is given; working on a copy leaves made.comm usable
        // for the checks below.
        MPI_Comm comm = made.comm;
        // The offset keeps free lines apart from creation lines: dup, made at 10, is freed at 50.
        MPI_SOURCEINFO_Comm_free(&comm, 40 + made.line, kFile);
        EXPECT_FALSE(knownComm(made.comm)) << "line " << made.line;
        EXPECT_NE(history(&comms, MPO_Comm(made.comm)).find("freed at " + at(40 + made.line)), std::string::npos);
    }
    EXPECT_TRUE(log.messages.empty());
}

// Every constructor of datatypes, the commit and the free.
TEST_F(Reentrant, DatatypesAreFollowed) {
    MPI_Datatype made[6];
    int lengths[1] = {1}, displacements[1] = {0};
    MPI_Aint bytes[1] = {0};
    MPI_Datatype parts[1] = {MPI_INT};
    MPI_SOURCEINFO_Type_contiguous(2, MPI_INT, &made[0], 50, kFile);
    MPI_SOURCEINFO_Type_vector(2, 1, 2, MPI_INT, &made[1], 51, kFile);
    // The stride here is in bytes, whereas MPI_Type_vector above counts it in elements: with a
    // four-byte int, 8 bytes equal its stride of 2.
    MPI_SOURCEINFO_Type_hvector(2, 1, 8, MPI_INT, &made[2], 52, kFile);
    MPI_SOURCEINFO_Type_indexed(1, lengths, displacements, MPI_INT, &made[3], 53, kFile);
    MPI_SOURCEINFO_Type_hindexed(1, lengths, bytes, MPI_INT, &made[4], 54, kFile);
    MPI_SOURCEINFO_Type_struct(1, lengths, bytes, parts, &made[5], 55, kFile);
    // Takes each type through its whole life before the next. For i = 2 it is created at 52,
    // committed at 62 and freed at 72, and its kind goes from not committed to committed to -1.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(kind(made[i]), KIND_OF_DATATYPE_NOT_COMMITTED) << "line " << 50 + i;
        EXPECT_NE(history(&datatypes, MPO_Datatype(made[i])).find("created at " + at(50 + i)), std::string::npos);
        MPI_SOURCEINFO_Type_commit(&made[i], 60 + i, kFile);
        EXPECT_EQ(kind(made[i]), KIND_OF_DATATYPE_C);
        // The spelling "commited" has to match the text the tracker prints.
        EXPECT_NE(history(&datatypes, MPO_Datatype(made[i])).find("commited at " + at(60 + i)), std::string::npos);
        const MPI_Datatype gone = made[i];
        MPI_SOURCEINFO_Type_free(&made[i], 70 + i, kFile);
        EXPECT_EQ(kind(gone), -1);
        EXPECT_NE(history(&datatypes, MPO_Datatype(gone)).find("freed at " + at(70 + i)), std::string::npos);
    }
    // Nothing is judged: a second free of a freed type draws no finding.
    MPI_Datatype null = MPI_DATATYPE_NULL;
    MPI_Type_free(&null);
    EXPECT_TRUE(log.messages.empty());
}

// Operators, and error handlers with the references the library counts.
TEST_F(Reentrant, OperatorsAndErrhandlersAreFollowed) {
    MPI_Op op;
    MPI_SOURCEINFO_Op_create(sum, 1, &op, 80, kFile);
    EXPECT_EQ(MPO_Space::our_ops.count(MPO_Op(op)), 1u);
    const MPI_Op goneOp = op;
    MPI_SOURCEINFO_Op_free(&op, 81, kFile);
    EXPECT_EQ(MPO_Space::our_ops.count(MPO_Op(goneOp)), 0u);
    EXPECT_NE(history(&ops, MPO_Op(goneOp)).find("freed at " + at(81)), std::string::npos);

    MPI_Comm comm;
    MPI_Errhandler made, got;
    MPI_Comm_dup(MPI_COMM_SELF, &comm);
    MPI_SOURCEINFO_Errhandler_create(ignore, &made, 90, kFile);
    const MPI_Errhandler handler = made;
    // Stops the test if the handler is missing, since the operator[] lookups below would silently
    // add an empty record.
    ASSERT_EQ(MPO_Space::our_errhandlers.count(handler), 1u);
    MPI_Errhandler_set(comm, made);
    MPI_Errhandler_get(comm, &got);
    // Three references: the one from creation, the one the communicator holds since the set, and
    // the one returned by the get.
    EXPECT_EQ(MPO_Space::our_errhandlers[handler].use_count, 3);
    MPI_Errhandler_free(&got);
    MPI_SOURCEINFO_Errhandler_free(&made, 91, kFile);
    // The two frees take the count from 3 to 1. The communicator still uses the handler, so the
    // record must stay although the program has given up both of its handles.
    EXPECT_EQ(MPO_Space::our_errhandlers[handler].use_count, 1);
    // Freeing the communicator drops the last reference, and only then does the handler leave the
    // registry.
    MPI_Comm_free(&comm);
    EXPECT_EQ(MPO_Space::our_errhandlers.count(handler), 0u);
    // The trace names the program's own free at 91, not the later communicator free that removed
    // the record.
    EXPECT_NE(history(&errhandlers, handler).find("freed at " + at(91)), std::string::npos);
    EXPECT_TRUE(log.messages.empty());
}

// While the application has switched checking off, the handles stay unknown.
TEST_F(Reentrant, NothingIsFollowedWhileSwitchedOff) {
    // Replaces the in-call value set by SetUp before any handle is made.
    MPO_in_profile = MPO_PROFILE_SWITCHED_OFF;
    MPI_Datatype type;
    MPI_Comm comm;
    MPI_Type_contiguous(2, MPI_INT, &type);
    MPI_Comm_dup(MPI_COMM_SELF, &comm);
    EXPECT_EQ(kind(type), -1);
    EXPECT_FALSE(knownComm(comm));
    // The PMPI names go straight to the library, so the handles are released without passing
    // through the checker, which never learned of them.
    PMPI_Type_free(&type);
    PMPI_Comm_free(&comm);
}

}  // namespace
