#include "MPO_Callbacks.h"

#include <array>
#include <cstdarg>
#include <cstddef>
#include <initializer_list>
#include <utility>

#include "MPO_BlockingSpan.h"
#include "mpo-world.h"

namespace MPO {

namespace {

const size_t kWrappers = static_cast<size_t>(MPO_Callbacks::kWrappersPerKind);

// An argument as the callback gets it.
MPI_Comm shown(MPI_Comm comm) { return worldShown(comm); }
template <class T>
T shown(T value) {
    return value;
}

// The application functions of one kind that have a wrapper, the i-th
// run by the i-th wrapper.
template <class Fn>
struct Given {
    static inline Fn functions[kWrappers] = {};
    static inline size_t count = 0;
};

// The wrappers of one kind: run<I> runs the I-th function given, through
// the one routine of the kind (kept out of line, so that each wrapper is a
// jump).
template <class Fn>
struct Wrapper;

template <class R, class... A>
struct Wrapper<R (*)(A...)> {
    [[gnu::noinline]] static R runGiven(R (*function)(A...), A... args) {
        MPO_BlockingSpan::CallbackRun running;
        return function(shown(args)...);
    }
    template <size_t I>
    static R run(A... args) {
        return runGiven(Given<R (*)(A...)>::functions[I], args...);
    }
};

// An error handler gets its communicator, window or file through a
// pointer: the application world is handed as a pointer to MPI_COMM_WORLD,
// anything else as the library passed it.  Open MPI hands a C handler two
// more arguments, the name of the call that failed and a null pointer:
// they are handed on.
template <class Handle>
struct Wrapper<void (*)(Handle*, int*, ...)> {
    using Function = void (*)(Handle*, int*, ...);
    [[gnu::noinline]] static void runGiven(Function function, Handle* handle, int* code, void* name, void* last) {
        MPO_BlockingSpan::CallbackRun running;
        Handle own = handle ? shown(*handle) : Handle();
        Handle* given = handle && own != *handle ? &own : handle;
#ifdef OPEN_MPI
        function(given, code, name, last);
#else
        (void)name, (void)last;
        function(given, code);
#endif
    }
    template <size_t I>
    static void run(Handle* handle, int* code, ...) {
        void* name = nullptr;
        void* last = nullptr;
#ifdef OPEN_MPI
        va_list more;
        va_start(more, code);
        name = va_arg(more, void*);
        last = va_arg(more, void*);
        va_end(more);
#endif
        runGiven(Given<Function>::functions[I], handle, code, name, last);
    }
};

template <class Fn, size_t... I>
constexpr std::array<Fn, sizeof...(I)> wrappersOf(std::index_sequence<I...>) {
    return {{&Wrapper<Fn>::template run<I>...}};
}

// The wrapper of function: the one it has had since it was first given,
// or the next free one; the function itself when it is null, predefined,
// or no wrapper is left.
template <class Fn>
Fn wrap(Fn function, std::initializer_list<Fn> predefined = {}) {
    static constexpr std::array<Fn, kWrappers> wrappers = wrappersOf<Fn>(std::make_index_sequence<kWrappers>());
    if (!function) return function;
    for (Fn p : predefined)
        if (function == p) return function;
    using G = Given<Fn>;
    for (size_t i = 0; i < G::count; ++i)
        if (G::functions[i] == function) return wrappers[i];
    if (G::count == kWrappers) return function;
    G::functions[G::count] = function;
    return wrappers[G::count++];
}

}  // namespace

MPI_User_function* MPO_Callbacks::userOperator(MPI_User_function* function) { return wrap(function); }

MPI_Comm_copy_attr_function* MPO_Callbacks::commCopy(MPI_Comm_copy_attr_function* function) {
    return wrap(function, {MPI_NULL_COPY_FN, MPI_DUP_FN, MPI_COMM_NULL_COPY_FN, MPI_COMM_DUP_FN});
}

MPI_Comm_delete_attr_function* MPO_Callbacks::commDelete(MPI_Comm_delete_attr_function* function) {
    return wrap(function, {MPI_NULL_DELETE_FN, MPI_COMM_NULL_DELETE_FN});
}

MPI_Type_copy_attr_function* MPO_Callbacks::typeCopy(MPI_Type_copy_attr_function* function) {
    return wrap(function, {MPI_TYPE_NULL_COPY_FN, MPI_TYPE_DUP_FN});
}

MPI_Type_delete_attr_function* MPO_Callbacks::typeDelete(MPI_Type_delete_attr_function* function) {
    return wrap(function, {MPI_TYPE_NULL_DELETE_FN});
}

MPI_Win_copy_attr_function* MPO_Callbacks::winCopy(MPI_Win_copy_attr_function* function) {
    return wrap(function, {MPI_WIN_NULL_COPY_FN, MPI_WIN_DUP_FN});
}

MPI_Win_delete_attr_function* MPO_Callbacks::winDelete(MPI_Win_delete_attr_function* function) {
    return wrap(function, {MPI_WIN_NULL_DELETE_FN});
}

MPI_Comm_errhandler_function* MPO_Callbacks::commErrhandler(MPI_Comm_errhandler_function* function) {
    return wrap(function);
}

MPI_Win_errhandler_function* MPO_Callbacks::winErrhandler(MPI_Win_errhandler_function* function) {
    return wrap(function);
}

MPI_File_errhandler_function* MPO_Callbacks::fileErrhandler(MPI_File_errhandler_function* function) {
    return wrap(function);
}

MPI_Grequest_query_function* MPO_Callbacks::grequestQuery(MPI_Grequest_query_function* function) {
    return wrap(function);
}

MPI_Grequest_free_function* MPO_Callbacks::grequestFree(MPI_Grequest_free_function* function) {
    return wrap(function);
}

MPI_Grequest_cancel_function* MPO_Callbacks::grequestCancel(MPI_Grequest_cancel_function* function) {
    return wrap(function);
}

}  // namespace MPO
