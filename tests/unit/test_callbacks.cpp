// The wrappers that the library gets in place of the application's
// callbacks: one per distinct function, none for the predefined ones, the
// application world shown as MPI_COMM_WORLD and everything else handed on
// as the library passed it; and the entry points that hand them to the
// library on the paths without the debug server.  One process; the
// library calls the wrappers as it calls any callback.
#include <gtest/gtest.h>

#include <cstdarg>
#include <string>
#include <utility>

#include "MPO_Callbacks.h"
#include "app_world.h"
#include "mpo-world.h"

using namespace MPO;

namespace {

// What the last callback saw.
struct Seen {
    MPI_Comm comm = MPI_COMM_NULL;
    MPI_Comm* comm_pointer = nullptr;
    void* extra = nullptr;
    int code = 0;
    std::string name;
    int calls = 0;
} seen;

int marker = 7;

int copyA(MPI_Comm comm, int, void* extra, void* in, void* out, int* flag) {
    seen.comm = comm;
    seen.extra = extra;
    ++seen.calls;
    *static_cast<void**>(out) = in;
    *flag = 1;
    return MPI_SUCCESS;
}

int copyB(MPI_Comm, int, void*, void*, void*, int* flag) {
    *flag = 0;
    return MPI_ERR_OTHER;
}

int erase(MPI_Comm comm, int, void*, void* extra) {
    seen.comm = comm;
    seen.extra = extra;
    ++seen.calls;
    return MPI_SUCCESS;
}

void handler(MPI_Comm* comm, int* code, ...) {
    seen.comm_pointer = comm;
    seen.comm = *comm;
    seen.code = *code;
    ++seen.calls;
#ifdef OPEN_MPI
    va_list more;
    va_start(more, code);
    const char* name = va_arg(more, const char*);
    va_end(more);
    seen.name = name ? name : "";
#endif
}

void sum(void* in, void* inout, int* len, MPI_Datatype*) {
    ++seen.calls;
    for (int i = 0; i < *len; ++i) static_cast<int*>(inout)[i] += static_cast<int*>(in)[i];
}

int query(void* extra, MPI_Status* status) {
    seen.extra = extra;
    ++seen.calls;
    PMPI_Status_set_elements(status, MPI_BYTE, 0);
    PMPI_Status_set_cancelled(status, 0);
    return MPI_SUCCESS;
}

int release(void* extra) {
    seen.extra = extra;
    ++seen.calls;
    return MPI_SUCCESS;
}

// Distinct cancel functions, to use up the wrappers of their kind.
template <int N>
int cancelNumber(void*, int) {
    return N;
}

template <int... N>
void giveCancels(std::integer_sequence<int, N...>, MPI_Grequest_cancel_function* given[], MPI_Grequest_cancel_function* got[]) {
    int i = 0;
    ((given[i] = &cancelNumber<N>, got[i] = MPO_Callbacks::grequestCancel(&cancelNumber<N>), ++i), ...);
}

// A stand-in for the application world, split off as start-up does, and
// the flag, restored afterwards.
class Callbacks : public AppWorldTest {
protected:
    void SetUp() override {
        AppWorldTest::SetUp();
        seen = Seen();
    }
};

TEST_F(Callbacks, OneWrapperPerFunctionAndNoneForPredefinedOrNull) {
    MPI_Comm_copy_attr_function* a = MPO_Callbacks::commCopy(copyA);
    EXPECT_NE(a, &copyA);
    EXPECT_EQ(MPO_Callbacks::commCopy(copyA), a);
    MPI_Comm_copy_attr_function* b = MPO_Callbacks::commCopy(copyB);
    EXPECT_NE(b, a);
    EXPECT_NE(b, &copyB);
    // The wrapper runs its own function, result and outputs included.
    int flag = -1;
    void* out = nullptr;
    EXPECT_EQ(b(MPI_COMM_SELF, 3, nullptr, &marker, &out, &flag), MPI_ERR_OTHER);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(a(MPI_COMM_SELF, 3, &marker, &marker, &out, &flag), MPI_SUCCESS);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(out, &marker);
    EXPECT_EQ(seen.extra, &marker);

    EXPECT_EQ(MPO_Callbacks::commCopy(MPI_NULL_COPY_FN), MPI_NULL_COPY_FN);
    EXPECT_EQ(MPO_Callbacks::commCopy(MPI_DUP_FN), MPI_DUP_FN);
    EXPECT_EQ(MPO_Callbacks::commCopy(MPI_COMM_NULL_COPY_FN), MPI_COMM_NULL_COPY_FN);
    EXPECT_EQ(MPO_Callbacks::commCopy(MPI_COMM_DUP_FN), MPI_COMM_DUP_FN);
    EXPECT_EQ(MPO_Callbacks::commDelete(MPI_NULL_DELETE_FN), MPI_NULL_DELETE_FN);
    EXPECT_EQ(MPO_Callbacks::commDelete(MPI_COMM_NULL_DELETE_FN), MPI_COMM_NULL_DELETE_FN);
    EXPECT_EQ(MPO_Callbacks::typeCopy(MPI_TYPE_NULL_COPY_FN), MPI_TYPE_NULL_COPY_FN);
    EXPECT_EQ(MPO_Callbacks::typeCopy(MPI_TYPE_DUP_FN), MPI_TYPE_DUP_FN);
    EXPECT_EQ(MPO_Callbacks::typeDelete(MPI_TYPE_NULL_DELETE_FN), MPI_TYPE_NULL_DELETE_FN);
    EXPECT_EQ(MPO_Callbacks::winCopy(MPI_WIN_NULL_COPY_FN), MPI_WIN_NULL_COPY_FN);
    EXPECT_EQ(MPO_Callbacks::winCopy(MPI_WIN_DUP_FN), MPI_WIN_DUP_FN);
    EXPECT_EQ(MPO_Callbacks::winDelete(MPI_WIN_NULL_DELETE_FN), MPI_WIN_NULL_DELETE_FN);
    EXPECT_EQ(MPO_Callbacks::commCopy(nullptr), nullptr);
    EXPECT_EQ(MPO_Callbacks::userOperator(nullptr), nullptr);
    EXPECT_EQ(MPO_Callbacks::commErrhandler(nullptr), nullptr);
}

TEST_F(Callbacks, TheApplicationWorldIsShownAsMpiCommWorldAndNothingElseChanges) {
    MPI_Comm_copy_attr_function* copy = MPO_Callbacks::commCopy(copyA);
    MPI_Comm_delete_attr_function* del = MPO_Callbacks::commDelete(erase);
    MPI_Comm_errhandler_function* handle = MPO_Callbacks::commErrhandler(handler);
    struct Case {
        int flag;
        MPI_Comm given, shown;
    };
    const Case cases[] = {
        {MPO_PROFILE_IN_CALL, app, MPI_COMM_WORLD},
        {MPO_PROFILE_CHECKING, app, MPI_COMM_WORLD},
        // Switched off, MPI_COMM_WORLD is the real world to the program.
        {MPO_PROFILE_SWITCHED_OFF, app, app},
        {MPO_PROFILE_IN_CALL, MPI_COMM_WORLD, MPI_COMM_WORLD},
        {MPO_PROFILE_IN_CALL, MPI_COMM_SELF, MPI_COMM_SELF},
        {MPO_PROFILE_IN_CALL, MPI_COMM_NULL, MPI_COMM_NULL},
    };
    for (const Case& c : cases) {
        MPO_in_profile = c.flag;
        int flag = 0;
        void* out = nullptr;
        copy(c.given, 1, &marker, &marker, &out, &flag);
        EXPECT_EQ(seen.comm, c.shown) << "copy, flag " << c.flag;
        del(c.given, 1, &marker, &marker);
        EXPECT_EQ(seen.comm, c.shown) << "delete, flag " << c.flag;
        EXPECT_EQ(seen.extra, &marker);
        MPI_Comm library = c.given;
        int code = MPI_ERR_TRUNCATE;
        char name[] = "MPI_Recv";
        handle(&library, &code, name, nullptr);
        EXPECT_EQ(seen.comm, c.shown) << "handler, flag " << c.flag;
        EXPECT_EQ(seen.code, MPI_ERR_TRUNCATE);
        // Any other communicator reaches the handler through the library's
        // own pointer.
        if (c.shown == c.given) {
            EXPECT_EQ(seen.comm_pointer, &library);
        }
        EXPECT_EQ(library, c.given);
#ifdef OPEN_MPI
        EXPECT_EQ(seen.name, "MPI_Recv");
#endif
    }
}

// Without the debug server (inside a callback, or before start-up) the
// entry points hand the library the wrappers, which it then runs.
TEST_F(Callbacks, EntryPointsWithoutTheServerHandTheLibraryTheWrappers) {
    MPO_in_profile = MPO_PROFILE_IN_CALL;
    int old_key = MPI_KEYVAL_INVALID, new_key = MPI_KEYVAL_INVALID;
    ASSERT_EQ(MPI_Keyval_create(copyA, erase, &old_key, &marker), MPI_SUCCESS);
    ASSERT_EQ(MPI_Comm_create_keyval(copyA, MPI_COMM_NULL_DELETE_FN, &new_key, &marker), MPI_SUCCESS);
    PMPI_Comm_set_attr(app, old_key, &marker);
    PMPI_Comm_set_attr(app, new_key, &marker);
    MPI_Comm dup = MPI_COMM_NULL;
    ASSERT_EQ(PMPI_Comm_dup(app, &dup), MPI_SUCCESS);
    EXPECT_EQ(seen.calls, 2);
    EXPECT_EQ(seen.comm, MPI_COMM_WORLD);
    // Any other communicator is handed on as it is.
    const MPI_Comm gone = dup;
    PMPI_Comm_free(&dup);
    EXPECT_EQ(seen.comm, gone);
    PMPI_Comm_delete_attr(app, old_key);
    EXPECT_EQ(seen.comm, MPI_COMM_WORLD);
    PMPI_Comm_delete_attr(app, new_key);
    PMPI_Comm_free_keyval(&old_key);
    PMPI_Comm_free_keyval(&new_key);

    MPI_Errhandler old_style = MPI_ERRHANDLER_NULL, new_style = MPI_ERRHANDLER_NULL;
    ASSERT_EQ(MPI_Errhandler_create(handler, &old_style), MPI_SUCCESS);
    ASSERT_EQ(MPI_Comm_create_errhandler(handler, &new_style), MPI_SUCCESS);
    for (MPI_Errhandler errhandler : {old_style, new_style}) {
        seen = Seen();
        PMPI_Comm_set_errhandler(app, errhandler);
        PMPI_Comm_call_errhandler(app, MPI_ERR_OTHER);
        EXPECT_EQ(seen.calls, 1);
        EXPECT_EQ(seen.comm, MPI_COMM_WORLD);
        EXPECT_EQ(seen.code, MPI_ERR_OTHER);
    }
    PMPI_Comm_set_errhandler(app, MPI_ERRORS_RETURN);
    PMPI_Errhandler_free(&old_style);
    PMPI_Errhandler_free(&new_style);

    MPI_Op op = MPI_OP_NULL;
    ASSERT_EQ(MPI_Op_create(sum, 1, &op), MPI_SUCCESS);
    int in[2] = {1, 2}, inout[2] = {10, 20};
    seen = Seen();
    PMPI_Reduce_local(in, inout, 2, MPI_INT, op);
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(inout[1], 22);
    PMPI_Op_free(&op);

    MPI_Request request = MPI_REQUEST_NULL;
    ASSERT_EQ(MPI_Grequest_start(query, release, cancelNumber<0>, &marker, &request), MPI_SUCCESS);
    seen = Seen();
    PMPI_Grequest_complete(request);
    PMPI_Wait(&request, MPI_STATUS_IGNORE);
    EXPECT_EQ(seen.calls, 2);
    EXPECT_EQ(seen.extra, &marker);
}

// A function beyond the wrappers of its kind is handed on as it is, and
// every one before it keeps its own wrapper.
TEST_F(Callbacks, BeyondTheWrappersOfAKindFunctionsGoAsTheyAre) {
    const int n = MPO_Callbacks::kWrappersPerKind + 2;
    MPI_Grequest_cancel_function* given[n];
    MPI_Grequest_cancel_function* got[n];
    giveCancels(std::make_integer_sequence<int, n>(), given, got);
    int wrapped = 0;
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(got[i](nullptr, 0), i) << i;
        if (got[i] != given[i]) ++wrapped;
    }
    EXPECT_LE(wrapped, MPO_Callbacks::kWrappersPerKind);
    EXPECT_EQ(got[n - 1], given[n - 1]);
    EXPECT_NE(got[1], given[1]);
    EXPECT_EQ(MPO_Callbacks::grequestCancel(given[1]), got[1]);
}

}  // namespace
