// The error-handler registry against the real library's handles: references
// counted through every call that makes, hands out, sets or frees them
// (checked and passed through), the checks of the error-handler and
// error-code calls, and the checks of MPI_Abort.  One process; findings go
// to a capturing sink.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "capture_log.h"
#include "MPO_Errhandlers.h"
#include "MPO_LogFile.h"
#include "MPO_ResourceGathererDummy.h"
#include "MPO_ResourceGathererFull.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_Abort.h"
#include "mpo_Comm_dup.h"
#include "mpo_Comm_free.h"
#include "mpo_Errhandler_create.h"
#include "mpo_Errhandler_free.h"
#include "mpo_Errhandler_get.h"
#include "mpo_Errhandler_set.h"
#include "mpo_Error_class.h"
#include "mpo_Error_string.h"
#include "mpo_MsgObject.h"

using namespace MPO;

namespace {

using Capture = teplax_test::CaptureLog;
using Finding = teplax_test::Captured;

void ignore(MPI_Comm*, int*, ...) {}

const char* kFile = "app.c";

template <class Call>
Call& at(Call&& call, int line) {
    call.setSourceLocation(line, kFile);
    return call;
}

// A client's registries as start-up leaves them, with full histories of
// error handlers; everything is put back afterwards.
class Errhandlers : public ::testing::Test {
protected:
    void SetUp() override {
        savedLog = MPO_Space::our_log;
        savedComms = MPO_Space::our_comms;
        savedErrhandlers = MPO_Space::our_errhandlers;
        savedErrhandlerTraces = MPO_Space::our_errhandler_traces;
        savedCommTraces = MPO_Space::our_comm_traces;
        savedWorld = MPO_Space::our_mpi_comm_world;
        savedDebug = DEBUG_MODE;
        MPO_Space::our_log = &sink;
        MPO_Space::our_errhandler_traces = &traces;
        MPO_Space::our_comm_traces = &commTraces;
        MPO_Space::our_comms = {MPO_Comm(MPI_COMM_SELF)};
        MPO_Space::our_errhandlers.clear();
        MPO_ErrhandlerRecord fatal;
        fatal.use_count = 1;
        MPO_Space::our_errhandlers[MPI_ERRORS_ARE_FATAL] = fatal;
        MPO_Space::our_errhandlers[MPI_ERRORS_RETURN] = MPO_ErrhandlerRecord();
        DEBUG_MODE = 2;
        PMPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
        PMPI_Comm_set_errhandler(MPI_COMM_SELF, MPI_ERRORS_RETURN);
    }
    void TearDown() override {
        PMPI_Comm_set_errhandler(MPI_COMM_SELF, MPI_ERRORS_RETURN);
        MPO_Space::our_log = savedLog;
        MPO_Space::our_comms = savedComms;
        MPO_Space::our_errhandlers = savedErrhandlers;
        MPO_Space::our_errhandler_traces = savedErrhandlerTraces;
        MPO_Space::our_comm_traces = savedCommTraces;
        MPO_Space::our_mpi_comm_world = savedWorld;
        DEBUG_MODE = savedDebug;
    }

    // A communicator the application made through the checker.
    MPI_Comm dup(MPI_Comm from) {
        MPI_Comm made = MPI_COMM_NULL;
        EXPECT_EQ(MPO_Comm_dup(from, &made).callNativeMPI(), MPI_SUCCESS);
        return made;
    }
    MPI_Errhandler create(int line) {
        MPI_Errhandler made = MPI_ERRHANDLER_NULL;
        EXPECT_EQ(at(MPO_Errhandler_create(ignore, &made), line).callNativeMPI(), MPI_SUCCESS);
        return made;
    }
    // The use count, or -1 when the handler has no entry.
    int count(MPI_Errhandler h) const {
        auto it = MPO_Space::our_errhandlers.find(h);
        return it == MPO_Space::our_errhandlers.end() ? -1 : it->second.use_count;
    }

    Capture sink;
    MPO_ResourceGathererFull<MPI_Errhandler> traces{"MPI_Errhandler", true, true, false, true, false};
    MPO_ResourceGathererDummy<MPO_Comm> commTraces;

private:
    MPO_LogFile* savedLog = nullptr;
    std::set<MPO_Comm> savedComms;
    std::map<MPI_Errhandler, MPO_ErrhandlerRecord> savedErrhandlers;
    MPO_ResourceGatherer<MPI_Errhandler>* savedErrhandlerTraces = nullptr;
    MPO_ResourceGatherer<MPO_Comm>* savedCommTraces = nullptr;
    MPI_Comm savedWorld = MPI_COMM_NULL;
    int savedDebug = 0;
};

// Create, set on a duplicate, get, free the reference got, free the handle,
// free the duplicate: each step moves the count as the library's, and the
// entry goes with the last reference; the tracker saw the free.
TEST_F(Errhandlers, ReferencesAreCountedAsTheLibraryCountsThem) {
    MPI_Comm comm = dup(MPI_COMM_SELF);
    MPI_Errhandler made = create(10);
    EXPECT_EQ(count(made), 1);
    EXPECT_EQ(traces.getNumResourcesNotFreed(), 1);
    EXPECT_EQ(MPO_Errhandler_set(comm, made).callNativeMPI(), MPI_SUCCESS);
    EXPECT_EQ(count(made), 2);
    MPI_Errhandler got = MPI_ERRHANDLER_NULL;
    EXPECT_EQ(MPO_Errhandler_get(comm, &got).callNativeMPI(), MPI_SUCCESS);
    EXPECT_EQ(got, made);
    EXPECT_EQ(count(made), 3);
    EXPECT_EQ(at(MPO_Errhandler_free(&got), 11).callNativeMPI(), MPI_SUCCESS);
    EXPECT_EQ(count(made), 2);
    const MPI_Errhandler kept = made;
    EXPECT_EQ(at(MPO_Errhandler_free(&made), 12).callNativeMPI(), MPI_SUCCESS);
    EXPECT_EQ(count(kept), 1);
    EXPECT_EQ(traces.getNumResourcesNotFreed(), 0);
    EXPECT_EQ(MPO_Comm_free(&comm).callNativeMPI(), MPI_SUCCESS);
    EXPECT_EQ(count(kept), -1);
    EXPECT_TRUE(sink.messages.empty());
}

// A communicator made from another holds its handler too; setting another
// handler gives that reference up.
TEST_F(Errhandlers, InheritedAndReplacedReferences) {
    MPI_Comm parent = dup(MPI_COMM_SELF);
    MPI_Errhandler first = create(10), second = create(11);
    MPO_Errhandler_set(parent, first).callNativeMPI();
    MPI_Comm child = dup(parent);
    EXPECT_EQ(count(first), 3);
    MPO_Errhandler_set(child, second).callNativeMPI();
    EXPECT_EQ(count(first), 2);
    EXPECT_EQ(count(second), 2);
    // Setting the handler a communicator holds changes nothing.
    MPO_Errhandler_set(child, second).callNativeMPI();
    EXPECT_EQ(count(second), 2);
    const MPI_Errhandler a = first, b = second;
    MPO_Errhandler_free(&first).callNativeMPI();
    MPO_Errhandler_free(&second).callNativeMPI();
    EXPECT_EQ(count(a), 1);
    EXPECT_EQ(count(b), 1);
    MPO_Comm_free(&parent).callNativeMPI();
    EXPECT_EQ(count(a), -1);
    MPO_Comm_free(&child).callNativeMPI();
    EXPECT_EQ(count(b), -1);
    EXPECT_TRUE(sink.messages.empty());
}

// The predefined handlers keep their records whatever is done with them,
// freeing the reference a get returned included.
TEST_F(Errhandlers, PredefinedHandlersAreNeverCountedOrErased) {
    const auto before = MPO_Space::our_errhandlers;
    MPI_Comm comm = dup(MPI_COMM_SELF);
    for (MPI_Errhandler predefined : {MPI_ERRORS_RETURN, MPI_ERRORS_ARE_FATAL}) {
        MPO_Errhandler_set(comm, predefined).callNativeMPI();
        MPI_Errhandler got = MPI_ERRHANDLER_NULL;
        EXPECT_EQ(MPO_Errhandler_get(comm, &got).callNativeMPI(), MPI_SUCCESS);
        EXPECT_EQ(got, predefined);
        EXPECT_EQ(MPO_Errhandler_free(&got).callNativeMPI(), MPI_SUCCESS);
    }
    MPO_Comm_free(&comm).callNativeMPI();
    EXPECT_EQ(MPO_Space::our_errhandlers.size(), before.size());
    EXPECT_EQ(count(MPI_ERRORS_ARE_FATAL), 1);
    EXPECT_EQ(count(MPI_ERRORS_RETURN), 0);
    EXPECT_TRUE(sink.messages.empty());
}

// The calls that pass through keep the same counts.
TEST_F(Errhandlers, PassedThroughCallsCountToo) {
    MPI_Comm comm = dup(MPI_COMM_SELF);
    MPI_Errhandler made = MPI_ERRHANDLER_NULL, got = MPI_ERRHANDLER_NULL;
    ASSERT_EQ(MPI_Comm_create_errhandler(ignore, &made), MPI_SUCCESS);
    EXPECT_EQ(count(made), 1);
    MPI_Comm_set_errhandler(comm, made);
    EXPECT_EQ(count(made), 2);
    MPI_Comm_get_errhandler(comm, &got);
    EXPECT_EQ(count(made), 3);
    MPO_Errhandler_free(&got).callNativeMPI();
    MPI_Comm_set_errhandler(comm, MPI_ERRORS_RETURN);
    EXPECT_EQ(count(made), 1);
    MPI_Comm_set_errhandler(comm, made);
    const MPI_Errhandler kept = made;
    MPO_Errhandler_free(&made).callNativeMPI();
    EXPECT_EQ(count(kept), 1);
    ASSERT_EQ(MPI_Comm_disconnect(&comm), MPI_SUCCESS);
    EXPECT_EQ(count(kept), -1);
    EXPECT_TRUE(sink.messages.empty());
}

// A handle whose last reference is gone is not valid: freeing it again is
// reported with its history and changes nothing; the tracker still records
// the free.  Only the checks run: the library has released the handler.
TEST_F(Errhandlers, FreedHandlerIsNotValid) {
    MPI_Errhandler made = create(10);
    const MPI_Errhandler stale = made;
    at(MPO_Errhandler_free(&made), 11).callNativeMPI();
    EXPECT_EQ(count(stale), -1);
    const auto before = MPO_Space::our_errhandlers;

    MPI_Errhandler again = stale;
    at(MPO_Errhandler_free(&again), 12).checkPrerequisites();
    at(MPO_Errhandler_set(MPI_COMM_SELF, stale), 13).checkPrerequisites();
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[0].code, ERR_ERRHANDLER_NOT_VALID);
    EXPECT_EQ(sink.messages[0].text,
              "ERROR: MPI_Errhandler_free: errhandler is not valid!\n\nArgument: errhandler\n\n"
              "Information for Resource of type MPI_Errhandler:\ncreated at app.c line: 10\nfreed at app.c line: 11\n");
    EXPECT_EQ(sink.messages[1].text, "ERROR: MPI_Errhandler_set: errhandler is not valid!\n");
    EXPECT_EQ(MPO_Space::our_errhandlers.size(), before.size());
}

// Where the caller's handler variable is missing, the calls report it
// without reading through it, and the library returns its error.
TEST_F(Errhandlers, MissingHandlerVariable) {
    EXPECT_NE(MPO_Errhandler_free(nullptr).callNativeMPI(), MPI_SUCCESS);
    EXPECT_NE(MPO_Errhandler_get(MPI_COMM_SELF, nullptr).callNativeMPI(), MPI_SUCCESS);
    EXPECT_NE(MPO_Errhandler_create(ignore, nullptr).callNativeMPI(), MPI_SUCCESS);
    const char* calls[] = {"MPI_Errhandler_free", "MPI_Errhandler_get", "MPI_Errhandler_create"};
    ASSERT_EQ(sink.messages.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sink.messages[i].code, ERR_NULL_POINTER);
        EXPECT_EQ(sink.messages[i].text, std::string("ERROR: ") + calls[i] + ": errhandler is a null pointer!\n");
    }
    DEBUG_MODE = -1;
    sink.messages.clear();
    MPO_Errhandler_free(nullptr).checkPrerequisites();
    EXPECT_TRUE(sink.messages.empty());
}

// The communicator of MPI_Errhandler_get and _set: a null one is only the
// null finding; an unknown one is not valid.
TEST_F(Errhandlers, CommunicatorChecks) {
    MPI_Comm unknown = MPI_COMM_NULL;
    PMPI_Comm_dup(MPI_COMM_SELF, &unknown);
    MPI_Errhandler got = MPI_ERRHANDLER_NULL;
    MPO_Errhandler_get(MPI_COMM_NULL, &got).checkPrerequisites();
    MPO_Errhandler_set(MPI_COMM_NULL, MPI_ERRORS_RETURN).checkPrerequisites();
    MPO_Errhandler_get(unknown, &got).checkPrerequisites();
    MPO_Errhandler_set(unknown, MPI_ERRORS_RETURN).checkPrerequisites();
    MPO_Errhandler_get(MPI_COMM_SELF, &got).checkPrerequisites();
    MPO_Errhandler_set(MPI_COMM_SELF, MPI_ERRORS_RETURN).checkPrerequisites();
    const std::vector<std::string> expected = {
        "ERROR: MPI_Errhandler_get: Communicator is MPI_COMM_NULL!\n",
        "ERROR: MPI_Errhandler_set: Communicator is MPI_COMM_NULL!\n",
        "ERROR: MPI_Errhandler_get : Communicator is not valid!\n",
        "ERROR: MPI_Errhandler_set : Communicator is not valid!\n",
    };
    ASSERT_EQ(sink.messages.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sink.messages[i].text, expected[i]);
        EXPECT_EQ(sink.messages[i].code, i < 2 ? ERR_COMM_NULL : ERR_COMM_NOT_VALID);
    }
    PMPI_Comm_free(&unknown);
}

// Error codes are valid from 0 to the last code the library uses, which
// grows when the application adds one.
TEST_F(Errhandlers, ErrorCodesAgainstTheLastUsedCode) {
    int* used = nullptr;
    int flag = 0;
    PMPI_Comm_get_attr(MPI_COMM_WORLD, MPI_LASTUSEDCODE, &used, &flag);
    ASSERT_TRUE(flag && used);
    const int last = *used;
    EXPECT_GE(last, MPI_ERR_LASTCODE);
    auto judged = [this](int code) {
        sink.messages.clear();
        MPO_Error_class(code, nullptr).checkPrerequisites();
        MPO_Error_string(code, nullptr, nullptr).checkPrerequisites();
        for (const Finding& f : sink.messages) EXPECT_EQ(f.code, ERR_ERRORCODE_NOT_VALID);
        return sink.messages.size();
    };
    for (int code : {0, 54, 55, last}) EXPECT_EQ(judged(code), 0u) << code;
    for (int code : {-1, last + 1}) EXPECT_EQ(judged(code), 2u) << code;
    EXPECT_EQ(sink.messages[0].text, "ERROR: MPI_Error_class: errorcode is not valid!\n");
    EXPECT_EQ(sink.messages[1].text, "ERROR: MPI_Error_string: errorcode is not valid!\n");

    int added_class = -1, added = -1;
    PMPI_Add_error_class(&added_class);
    PMPI_Add_error_code(added_class, &added);
    EXPECT_EQ(judged(added), 0u);
    EXPECT_EQ(judged(last + 1), 0u);
    EXPECT_EQ(judged(added + 1), 2u);
    DEBUG_MODE = -1;
    EXPECT_EQ(judged(-1), 0u);
}

// MPI_Abort: the communicator's error, then the warning on any communicator
// other than MPI_COMM_WORLD, each behind its gate.
TEST_F(Errhandlers, AbortChecks) {
    MPI_Comm world = dup(MPI_COMM_SELF), unknown = MPI_COMM_NULL;
    MPO_Space::our_mpi_comm_world = world;
    PMPI_Comm_dup(MPI_COMM_SELF, &unknown);
    const std::string warning =
        "WARNING: MPI_Abort: Communicator is not MPI_COMM_WORLD, but MPI_Implementation may use MCW here!\n";
    struct Case {
        MPI_Comm comm;
        int debug;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {MPI_COMM_WORLD, 2, {}},
        {MPI_COMM_SELF, 1, {WARN_COMM_NOT_WORLD}},
        {MPI_COMM_SELF, 0, {}},
        {MPI_COMM_NULL, 1, {ERR_COMM_NULL, WARN_COMM_NOT_WORLD}},
        {MPI_COMM_NULL, 0, {ERR_COMM_NULL}},
        {unknown, 2, {ERR_COMM_NOT_VALID, WARN_COMM_NOT_WORLD}},
        {unknown, -1, {}},
    };
    for (const Case& c : cases) {
        sink.messages.clear();
        DEBUG_MODE = c.debug;
        MPO_Abort(MPO_Comm(c.comm), 3).checkPrerequisites();
        std::vector<int> codes;
        for (const Finding& f : sink.messages) codes.push_back(f.code);
        EXPECT_EQ(codes, c.codes) << "debug mode " << c.debug;
        const std::map<int, std::string> texts = {
            {WARN_COMM_NOT_WORLD, warning},
            {ERR_COMM_NULL, "ERROR: MPI_Abort: Communicator is MPI_COMM_NULL!\n"},
            {ERR_COMM_NOT_VALID, "ERROR: MPI_Abort : Communicator is not valid!\n"},
        };
        for (const Finding& f : sink.messages) EXPECT_EQ(f.text, texts.at(f.code));
    }
    PMPI_Comm_free(&unknown);
    MPO_Space::our_mpi_comm_world = MPI_COMM_NULL;
    PMPI_Comm_free(&world);
}

}  // namespace
