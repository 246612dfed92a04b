// The collective, operator and communicator checks against registry states
// that a real run cannot reach yet or only slowly (every datatype kind in
// every interface mode, uncommitted types), and the registry and
// error-handler bookkeeping of the creating and freeing calls.  One
// process: handles are the real library's, findings go to a capturing sink.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "capture_log.h"
#include "MPO_LogFile.h"
#include "MPO_ResourceGathererDummy.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_Alltoallv.h"
#include "mpo_Bcast.h"
#include "mpo_Comm_dup.h"
#include "mpo_Comm_free.h"
#include "mpo_Comm_split.h"
#include "mpo_MsgObject.h"
#include "mpo_Op_create.h"
#include "mpo_Op_free.h"
#include "mpo_Reduce.h"
#include "mpo_Reduce_scatter.h"

using namespace MPO;

namespace {

using Capture = teplax_test::CaptureLog;
using Finding = teplax_test::Captured;

// Neither callback does anything. They only supply valid function addresses from which the library
// can make an operator and an error handler.
void userSum(void*, void*, int*, MPI_Datatype*) {}
void noHandler(MPI_Comm*, int*, ...) {}

// Saves and restores what the tests change: registries, settings, sink.
class Checks : public ::testing::Test {
protected:
    // Puts the registries into a small known state: MPI_COMM_SELF, two operators, the null
    // datatype and MPI_INT. Any other handle counts as unknown until a test enters it. The
    // error-handler registry is saved but not emptied, so tests that use it write their own
    // entries first.
    void SetUp() override {
        savedLog = MPO_Space::our_log;
        savedDatatypes = MPO_Space::our_datatypes;
        savedComms = MPO_Space::our_comms;
        savedOps = MPO_Space::our_ops;
        savedOpNames = MPO_Space::our_op_names;
        savedErrhandlers = MPO_Space::our_errhandlers;
        savedDebug = DEBUG_MODE;
        savedInterface = INTERFACE_MODE;
        MPO_Space::our_log = &sink;
        // The communicator gatherer stands for all four: if it is missing, the four dummies are
        // created together. TearDown leaves them in place, so later tests find them and skip this
        // block.
        if (!MPO_Space::our_comm_traces) {
            MPO_Space::our_comm_traces = new MPO_ResourceGathererDummy<MPO_Comm>();
            MPO_Space::our_datatype_traces = new MPO_ResourceGathererDummy<MPO_Datatype>();
            MPO_Space::our_op_traces = new MPO_ResourceGathererDummy<MPO_Op>();
            MPO_Space::our_group_traces = new MPO_ResourceGathererDummy<MPO_Group>();
        }
        MPO_Space::our_comms = {MPO_Comm(MPI_COMM_SELF)};
        MPO_Space::our_ops = {MPO_Op(MPI_SUM), MPO_Op(MPI_MAXLOC)};
        MPO_Space::our_op_names = {{MPO_Op(MPI_SUM), "MPI_SUM"}, {MPO_Op(MPI_MAXLOC), "MPI_MAXLOC"}};
        MPO_Space::our_datatypes = {{MPO_Datatype(MPI_DATATYPE_NULL), KIND_OF_DATATYPE_NULL},
                                    {MPO_Datatype(MPI_INT), KIND_OF_DATATYPE_C}};
        // Mode 2 lets warnings through as well as errors; the tests lower it to 0 or -1 to silence
        // first the warnings and then the errors too.
        DEBUG_MODE = 2;
        INTERFACE_MODE = 0;
        // MPI's default handler aborts the process. Several tests make calls that must fail and
        // then look at the return code, so errors have to come back. Both communicators are set
        // because an error without a valid communicator, such as duplicating MPI_COMM_NULL, is
        // raised on one of these two, depending on the MPI version.
        PMPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
        PMPI_Comm_set_errhandler(MPI_COMM_SELF, MPI_ERRORS_RETURN);
    }
    void TearDown() override {
        // The sink is a member of the fixture and dies with it, so the global log pointer must be
        // turned away from it here.
        MPO_Space::our_log = savedLog;
        MPO_Space::our_datatypes = savedDatatypes;
        MPO_Space::our_comms = savedComms;
        MPO_Space::our_ops = savedOps;
        MPO_Space::our_op_names = savedOpNames;
        MPO_Space::our_errhandlers = savedErrhandlers;
        DEBUG_MODE = savedDebug;
        INTERFACE_MODE = savedInterface;
    }
    // The cast lets a test register any number as the kind of MPI_INT, including the values 1 and
    // 11, for which the check reports an implementation error.
    void kindOfInt(int kind) { MPO_Space::our_datatypes[MPO_Datatype(MPI_INT)] = static_cast<KIND_OF_DATATYPE>(kind); }

    // Collects type, code and text of the findings. Tests clear it between steps when they count
    // messages from zero.
    Capture sink;

private:
    MPO_LogFile* savedLog = nullptr;
    std::map<MPO_Datatype, KIND_OF_DATATYPE> savedDatatypes;
    std::set<MPO_Comm> savedComms;
    std::set<MPO_Op> savedOps;
    std::map<MPO_Op, std::string> savedOpNames;
    std::map<MPI_Errhandler, MPO_ErrhandlerRecord> savedErrhandlers;
    int savedDebug = 0, savedInterface = 0;
};

// The text expected with code 2. Unlike the other findings it carries neither the call name nor
// the name of the argument.
const std::string kImplementation = "Check mapping of datatypes.\nCheck implementation of switch statement.\n";

}  // namespace

// The full datatype check of the collective family: every kind in C mode,
// Fortran mode and neither; "-" means no finding.
TEST_F(Checks, FullDatatypeCheckByKindAndMode) {
    struct Row {
        int kind;
        int c, fortran, neither;  // expected code, 0 for none
        const char* words;        // after ": Sendtype"
    };
    // Kind 6 shows how a row reads: in C mode the pair type draws warning 37, in Fortran mode it
    // is error 30, and in neither mode there is no finding. Where the words are null, the loop
    // compares no wording of the usual form: code 2 has its own text, and kinds 8 and 9 are judged
    // by code and type alone.
    const Row rows[] = {
        {0, 25, 25, 25, " is MPI_DATATYPE_NULL!"},
        {1, 2, 2, 2, nullptr},
        {2, 27, 27, 27, " is not committed!"},
        {3, 0, 28, 0, " is C-Type!"},
        {4, 0, 0, 0, ""},
        {5, 29, 0, 0, " is Fortran-Type!"},
        {6, 37, 30, 0, " is for reduction functions (C)!"},
        {7, 31, 38, 0, " is for reduction functions (Fortran)!"},
        {8, 39, 32, 0, nullptr},
        {9, 33, 40, 0, nullptr},
        {10, 34, 34, 34, " is for constructing derived datatypes!"},
        {11, 2, 2, 2, nullptr},
    };
    for (const Row& row : rows) {
        const int modes[] = {0, 1, 2};
        for (int mode : modes) {
            INTERFACE_MODE = mode;
            kindOfInt(row.kind);
            // Each combination starts with an empty sink, so the count below belongs to this kind
            // and mode only.
            sink.messages.clear();
            MPO_Bcast call(nullptr, 1, MPI_INT, 0, MPI_COMM_SELF);
            // The check reports in two ways, by its return value and by a message in the sink, and
            // both have to agree. KIND_OF_COUNT_SEND makes the message speak of the "Sendtype".
            const int code = call.checkDatatypeSendRecv(1, MPI_INT, KIND_OF_COUNT_SEND, KIND_OF_COLLECTIVE_CALL_OTHER);
            const int expected = mode == 0 ? row.c : mode == 1 ? row.fortran : row.neither;
            SCOPED_TRACE(testing::Message() << "kind " << row.kind << " mode " << mode);
            EXPECT_EQ(code, expected);
            // This has to be an ASSERT: the lines below read messages[0], which does not exist if
            // the check stayed silent.
            ASSERT_EQ(sink.messages.size(), expected ? 1u : 0u);
            if (!expected) continue;
            EXPECT_EQ(sink.messages[0].code, expected);
            // Codes 37 to 40 are the warnings of this table; the other codes above 0 are errors.
            // The same kind can give either, as kind 7 does with error 31 in C mode and warning 38
            // in Fortran mode.
            const bool warning = expected >= 37 && expected <= 40;
            EXPECT_EQ(sink.messages[0].type, warning ? MPO_MSG_TYPE_WARNING : MPO_MSG_TYPE_ERROR);
            if (expected == 2) {
                EXPECT_EQ(sink.messages[0].text, kImplementation);
            } else if (row.words) {
                EXPECT_EQ(sink.messages[0].text,
                          std::string(warning ? "WARNING: " : "ERROR: ") + call.getCallname() + ": Sendtype" + row.words + "\n");
            }
        }
    }
    // The loop ends in mode 2, where kind 8 gives no finding, so C mode has to be set again.
    // KIND_OF_COUNT_PLAIN changes the word in the message from "Sendtype" to "Datatype".
    INTERFACE_MODE = 0;
    kindOfInt(8);
    sink.messages.clear();
    MPO_Bcast call(nullptr, 1, MPI_INT, 0, MPI_COMM_SELF);
    call.checkDatatypeSendRecv(1, MPI_INT, KIND_OF_COUNT_PLAIN, KIND_OF_COLLECTIVE_CALL_OTHER);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "WARNING: MPI_Bcast: Datatype is only optional!\n");
}

// Walks down the debug levels. A warning (kind 6 in C mode) is silent at 0, while an error (kind
// 2) or an unregistered type is silent at -1. A silenced finding also returns 0, so the caller
// cannot tell it from a valid type.
TEST_F(Checks, GatesOfTheDatatypeCheck) {
    MPO_Bcast call(nullptr, 1, MPI_INT, 0, MPI_COMM_SELF);
    kindOfInt(6);
    DEBUG_MODE = 0;
    EXPECT_EQ(call.checkDatatypeSendRecv(1, MPI_INT, KIND_OF_COUNT_PLAIN, KIND_OF_COLLECTIVE_CALL_OTHER), 0);
    kindOfInt(2);
    DEBUG_MODE = -1;
    EXPECT_EQ(call.checkDatatypeSendRecv(1, MPI_INT, KIND_OF_COUNT_PLAIN, KIND_OF_COLLECTIVE_CALL_OTHER), 0);
    // With its entry gone, MPI_INT is an unknown type. At -1 that passes unnoticed; at 0 the same
    // lookup gives code 26.
    MPO_Space::our_datatypes.erase(MPO_Datatype(MPI_INT));
    EXPECT_EQ(call.checkDatatypeSendRecv(1, MPI_INT, KIND_OF_COUNT_PLAIN, KIND_OF_COLLECTIVE_CALL_OTHER), 0);
    // Covers the three calls above together, since the sink was not cleared between them.
    EXPECT_TRUE(sink.messages.empty());
    DEBUG_MODE = 0;
    EXPECT_EQ(call.checkDatatypeSendRecv(1, MPI_INT, KIND_OF_COUNT_RECV, KIND_OF_COLLECTIVE_CALL_OTHER), 26);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "ERROR: MPI_Bcast: Recvtype is not valid!\n");
}

// A pair type is what MPI_MAXLOC and MPI_MINLOC reduce; under MPI_SUM it
// still draws the warning.
TEST_F(Checks, PairTypesUnderLocOperators) {
    // SetUp registers only MPI_INT of the real types. Without this entry the check would meet an
    // unknown type instead of a pair type.
    MPO_Space::our_datatypes[MPO_Datatype(MPI_2INT)] = KIND_OF_DATATYPE_REDUCTION_C;
    int in[2] = {0, 0}, out[2];
    MPO_Reduce loc(in, out, 1, MPI_2INT, MPI_MAXLOC, 0, MPI_COMM_SELF);
    loc.checkPrerequisites2();
    EXPECT_TRUE(sink.messages.empty());
    // Same buffers, count and type as before; only the operator differs, so the warning depends on
    // the operator alone.
    MPO_Reduce sum(in, out, 1, MPI_2INT, MPI_SUM, 0, MPI_COMM_SELF);
    sum.checkPrerequisites2();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "WARNING: MPI_Reduce: Datatype is for reduction functions (C)!\n");
}

TEST_F(Checks, ReducedFormsOfTheVectorAndReduceScatterCalls) {
    int counts[1] = {1}, displs[1] = {0}, buf[4];
    MPO_Space::our_datatypes[MPO_Datatype(MPI_2INT)] = KIND_OF_DATATYPE_REDUCTION_C;
    MPO_Space::our_datatypes[MPO_Datatype(MPI_LONG_LONG_INT)] = KIND_OF_DATATYPE_OPTIONAL_C;
    MPO_Alltoallv call(buf, counts, displs, MPI_INT, buf, counts, displs, MPI_INT, MPI_COMM_SELF);
    // A pair type: a warning on the send side, an error on the receive side.
    EXPECT_EQ(call.checkDatatypeOfSender(counts, MPI_2INT, 1), 1);
    // The last argument picks the side: 1 is reported as "Sendtype", 2 as "Recvtype". The return
    // value is 1 for both sides, so only the messages show the difference in severity.
    EXPECT_EQ(call.checkDatatypeOfSender(counts, MPI_2INT, 2), 1);
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[0].type, MPO_MSG_TYPE_WARNING);
    EXPECT_EQ(sink.messages[0].text, "WARNING: MPI_Alltoallv: Sendtype is for reduction functions!\n");
    EXPECT_EQ(sink.messages[1].type, MPO_MSG_TYPE_ERROR);
    // The receive side is raised to an error by its message type only; the code remains that of
    // the warning.
    EXPECT_EQ(sink.messages[1].code, WARN_DATATYPE_REDUCTION_C);
    EXPECT_EQ(sink.messages[1].text, "ERROR: MPI_Alltoallv: Recvtype is for reduction functions!\n");
    // Although it has the type of an error, the finding on the receive side disappears at mode 0,
    // as a warning does. The count stays at the two messages from before.
    DEBUG_MODE = 0;
    call.checkDatatypeOfSender(counts, MPI_2INT, 2);
    EXPECT_EQ(sink.messages.size(), 2u);
    DEBUG_MODE = 2;
    // The null handle is judged before any lookup, even unregistered.
    MPO_Space::our_datatypes.erase(MPO_Datatype(MPI_DATATYPE_NULL));
    sink.messages.clear();
    call.checkDatatypeOfSender(counts, MPI_DATATYPE_NULL, 2);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "ERROR: MPI_Alltoallv: Recvtype is MPI_DATATYPE_NULL!\n");

    // MPI_Reduce_scatter has no pair-type row but warns of optional types.
    sink.messages.clear();
    // Silence here means that the pair type passes this check. MPI_2INT is still registered as a
    // reduction type from above.
    MPO_Reduce_scatter pair(buf, buf, counts, MPI_2INT, MPI_SUM, MPI_COMM_SELF);
    pair.checkDatatypeArray();
    EXPECT_TRUE(sink.messages.empty());
    MPO_Reduce_scatter optional(buf, buf, counts, MPI_LONG_LONG_INT, MPI_SUM, MPI_COMM_SELF);
    optional.checkDatatypeArray();
    // Changes MPI_INT from a plain C type to an uncommitted one for the last call. The sink is not
    // cleared in between, so the two findings arrive in the order of the calls.
    kindOfInt(2);
    MPO_Reduce_scatter uncommitted(buf, buf, counts, MPI_INT, MPI_SUM, MPI_COMM_SELF);
    uncommitted.checkDatatypeArray();
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[0].text, "WARNING: MPI_Reduce_scatter: Datatype is only optional!\n");
    EXPECT_EQ(sink.messages[1].text, "ERROR: MPI_Reduce_scatter: Datatype is not committed!\n");
}

// A root must lie inside the communicator; the library is asked the size
// only of a communicator the registry holds.
TEST_F(Checks, RootAgainstTheCommunicatorSize) {
    // MPI_COMM_SELF has one process, so 0 is its only valid root and 1, equal to the size, is the
    // first value beyond the range.
    int buf = 0;
    MPO_Bcast inside(&buf, 1, MPI_INT, 0, MPI_COMM_SELF);
    inside.checkRoot(0);
    EXPECT_TRUE(sink.messages.empty());
    inside.checkRoot(1);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].code, ERR_RANK_TOO_BIG);
    EXPECT_EQ(sink.messages[0].text,
              "ERROR: MPI_Bcast: Rank of root is out of communicator: rank = 1, size of communicator = 1\n");
    sink.messages.clear();
    // The call object is the same as before and root 1 is still out of range. The silence shows
    // that the registry is consulted when the root is checked, not when the call is constructed.
    MPO_Space::our_comms.clear();
    inside.checkRoot(1);
    EXPECT_TRUE(sink.messages.empty());
}

// MPI_ANY_SOURCE and MPI_PROC_NULL name no process of an intracommunicator:
// errors from DEBUG_MODE 0 on, like every other root outside it.
TEST_F(Checks, RootsThatNameNoProcess) {
    struct Row {
        int root, debugMode;
        int code;  // 0: no finding
        const char* text;
    };
    // The two named constants have texts of their own, and -3 takes the general path for negative
    // ranks. The same constants at mode -1 give nothing, and the last row is a valid root at the
    // highest level used here.
    const Row rows[] = {
        {MPI_ANY_SOURCE, 0, ERR_RANK_ANY_SOURCE, "ERROR: MPI_Bcast: Rank of root = MPI_ANY_SOURCE !\n"},
        {MPI_PROC_NULL, 0, ERR_RANK_PROC_NULL, "ERROR: MPI_Bcast: Rank of root = MPI_PROC_NULL !\n"},
        {-3, 0, ERR_RANK_NEGATIVE, "ERROR: MPI_Bcast: Rank of source = -3 less than 0 !\n"},
        {MPI_ANY_SOURCE, -1, 0, nullptr},
        {MPI_PROC_NULL, -1, 0, nullptr},
        {0, 2, 0, nullptr},
    };
    int buf = 0;
    for (const Row& r : rows) {
        sink.messages.clear();
        DEBUG_MODE = r.debugMode;
        // The root is given twice, to the constructor and to the check, and the two have to match
        // for the row to describe one call.
        MPO_Bcast(&buf, 1, MPI_INT, r.root, MPI_COMM_SELF).checkRoot(r.root);
        if (!r.code) {
            EXPECT_TRUE(sink.messages.empty()) << r.root << " at " << r.debugMode;
            continue;
        }
        ASSERT_EQ(sink.messages.size(), 1u) << r.root;
        EXPECT_EQ(sink.messages[0].type, MPO_MSG_TYPE_ERROR);
        EXPECT_EQ(sink.messages[0].code, r.code);
        EXPECT_EQ(sink.messages[0].text, r.text);
    }
}

TEST_F(Checks, CreatedCommunicatorsEnterTheRegistryOnlyWhenMade) {
    MPI_Comm made = MPI_COMM_NULL;
    MPO_Comm_dup dup(MPI_COMM_SELF, &made);
    // callNativeMPI() runs the real library call and then updates the registry, so the new handle
    // can be looked up right afterwards.
    ASSERT_EQ(dup.callNativeMPI(), MPI_SUCCESS);
    EXPECT_EQ(MPO_Space::our_comms.count(MPO_Comm(made)), 1u);

    // Left out by MPI_UNDEFINED: MPI_COMM_NULL is no live communicator.
    MPI_Comm none = MPI_COMM_SELF;
    // The variable starts as a live communicator, so finding MPI_COMM_NULL in it afterwards proves
    // that the library wrote to it.
    MPO_Comm_split undefined(MPI_COMM_SELF, MPI_UNDEFINED, 0, &none);
    EXPECT_EQ(undefined.callNativeMPI(), MPI_SUCCESS);
    EXPECT_EQ(none, MPI_COMM_NULL);
    EXPECT_EQ(MPO_Space::our_comms.count(MPO_Comm()), 0u);

    // A failed call registers whatever the variable holds: nothing.
    const std::set<MPO_Comm> before = MPO_Space::our_comms;
    MPI_Comm untouched = MPI_COMM_NULL;
    // A colour must be 0 or more, or MPI_UNDEFINED, so the library refuses -5. The handler set in
    // SetUp turns the refusal into a return code.
    MPO_Comm_split negative(MPI_COMM_SELF, -5, 0, &untouched);
    EXPECT_NE(negative.callNativeMPI(), MPI_SUCCESS);
    MPO_Comm_dup fromNull(MPI_COMM_NULL, &untouched);
    EXPECT_NE(fromNull.callNativeMPI(), MPI_SUCCESS);
    EXPECT_EQ(MPO_Space::our_comms, before);

    sink.messages.clear();
    // The library sets the variable to MPI_COMM_NULL when it frees the communicator, so the
    // registry entry has to be found by the former handle. The size of 1 below shows that only
    // MPI_COMM_SELF is left.
    MPO_Comm_free freeing(&made);
    EXPECT_EQ(freeing.callNativeMPI(), MPI_SUCCESS);
    EXPECT_EQ(made, MPI_COMM_NULL);
    EXPECT_EQ(MPO_Space::our_comms.size(), 1u);
    EXPECT_TRUE(sink.messages.empty());
}

// Freeing a communicator drops its reference to its error handler: the
// handler keeps its entry while other references remain and goes with the
// last one, whether or not its handle was freed already.
TEST_F(Checks, FreeingACommunicatorReleasesItsErrorHandler) {
    // Runs the same two releases with the mark set and cleared, because the outcome must not
    // depend on it.
    for (int freedMark : {1, 0}) {
        MPI_Comm comm = MPI_COMM_NULL;
        MPI_Errhandler handler = MPI_ERRHANDLER_NULL;
        // The PMPI names go straight to the library and past any MPI wrappers, so no bookkeeping
        // happens and the test enters the communicator and the handler itself.
        PMPI_Comm_dup(MPI_COMM_SELF, &comm);
        PMPI_Comm_create_errhandler(noHandler, &handler);
        PMPI_Comm_set_errhandler(comm, handler);
        MPO_Space::our_comms.insert(MPO_Comm(comm));
        // Starts with two references. The first free takes the count from 2 to 1 and the entry
        // stays; the second, starting again from 1, brings it to 0 and the entry goes.
        MPO_Space::our_errhandlers[handler] = {2, freedMark};
        MPO_Comm_free(&comm).callNativeMPI();
        // Looks with count() first, because the operator[] in the next line would create a missing
        // entry.
        EXPECT_EQ(MPO_Space::our_errhandlers.count(handler), 1u) << freedMark;
        EXPECT_EQ(MPO_Space::our_errhandlers[handler].use_count, 1) << freedMark;
        MPO_Space::our_errhandlers[handler].use_count = 1;

        // The first free set the variable to MPI_COMM_NULL, so a second communicator is needed to
        // release the remaining reference to the same handler.
        PMPI_Comm_dup(MPI_COMM_SELF, &comm);
        PMPI_Comm_set_errhandler(comm, handler);
        MPO_Space::our_comms.insert(MPO_Comm(comm));
        MPO_Comm_free(&comm).callNativeMPI();
        EXPECT_EQ(MPO_Space::our_errhandlers.count(handler), 0u) << freedMark;
        // The handler's own handle is given back only now, since the second communicator had to be
        // able to attach it.
        PMPI_Errhandler_free(&handler);
    }
    EXPECT_TRUE(sink.messages.empty());
}

// An unknown communicator is reported and its error handler is not asked.
TEST_F(Checks, FreeingAnUnknownCommunicatorAsksNothing) {
    MPI_Comm comm = MPI_COMM_NULL;
    PMPI_Comm_dup(MPI_COMM_SELF, &comm);
    // The duplicate inherits MPI_ERRORS_RETURN from MPI_COMM_SELF, so a release would land on
    // exactly this entry. With no references left and the mark set, its survival shows that it was
    // not touched.
    MPO_Space::our_errhandlers[MPI_ERRORS_RETURN] = {0, 1};
    MPO_Comm_free(&comm).callNativeMPI();
    EXPECT_EQ(MPO_Space::our_errhandlers.count(MPI_ERRORS_RETURN), 1u);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "ERROR: MPI_Comm_free : Communicator is not valid!\n");
}

TEST_F(Checks, OperatorsAreRegisteredAndFreed) {
    MPI_Op op = MPI_OP_NULL;
    MPO_Op_create(userSum, 1, &op).callNativeMPI();
    ASSERT_NE(op, MPI_OP_NULL);
    // Keeps the handle for the lookups, because freeing sets the variable to MPI_OP_NULL.
    const MPO_Op made(op);
    EXPECT_EQ(MPO_Space::our_ops.count(made), 1u);
    MPO_Op_free(&op).callNativeMPI();
    EXPECT_EQ(op, MPI_OP_NULL);
    EXPECT_EQ(MPO_Space::our_ops.count(made), 0u);
    EXPECT_TRUE(sink.messages.empty());

    // The call takes the address of a handle and the predefined name is no variable, so a copy is
    // passed. The entry for MPI_SUM must survive the attempt.
    MPI_Op sum = MPI_SUM;
    MPO_Op_free(&sum).callNativeMPI();
    EXPECT_EQ(MPO_Space::our_ops.count(MPO_Op(MPI_SUM)), 1u);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "ERROR: MPI_Op_free: Predefined operation must not be freed!\n");

    // A failed creation registers nothing.
    const std::set<MPO_Op> before = MPO_Space::our_ops;
    // The return code is not looked at; what counts is that the set of operators is the same
    // before and after.
    MPI_Op none = MPI_OP_NULL;
    MPO_Op_create(nullptr, 1, &none).callNativeMPI();
    EXPECT_EQ(MPO_Space::our_ops, before);
}
