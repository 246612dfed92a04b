// The real call of an MPI function made without the debug server: a pass-
// through entry point, or a checked one reached while another call is
// being handled (from a callback that the library runs: a reduction
// operator, an attribute copy or delete function, an error handler) or
// while checking is switched off.  MPI_COMM_WORLD in any communicator
// argument is the application world unless checking is switched off, and
// an application callback is handed on as its wrapper (MPO_Callbacks)
// whatever the switch says; the four calls whose effect the real world
// must share are routed through the one routine that each shares with its
// checked or unchecked twin, and so are the attribute calls, which
// remember what is set on MPI_COMM_SELF.
#ifndef MPI_REAL_CALL_H
#define MPI_REAL_CALL_H

#include "MPO_SelfAttributes.h"
#include "MPO_BlockingSpan.h"
#include "MPO_Callbacks.h"
#include "mpo-messenger.h"
#include "mpo-world.h"
#include "mpo-profile-state.h"

namespace MPO {

// What the library is handed of an argument: a communicator mapped, a
// callback of the application as its wrapper, anything else as it is.
template <class T>
inline T handedOn(T value) {
    return mapWorld(value);
}
inline MPI_User_function* handedOn(MPI_User_function* f) { return MPO_Callbacks::userOperator(f); }
inline MPI_Comm_copy_attr_function* handedOn(MPI_Comm_copy_attr_function* f) { return MPO_Callbacks::commCopy(f); }
inline MPI_Comm_delete_attr_function* handedOn(MPI_Comm_delete_attr_function* f) {
    return MPO_Callbacks::commDelete(f);
}
inline MPI_Type_copy_attr_function* handedOn(MPI_Type_copy_attr_function* f) { return MPO_Callbacks::typeCopy(f); }
inline MPI_Type_delete_attr_function* handedOn(MPI_Type_delete_attr_function* f) {
    return MPO_Callbacks::typeDelete(f);
}
inline MPI_Win_copy_attr_function* handedOn(MPI_Win_copy_attr_function* f) { return MPO_Callbacks::winCopy(f); }
inline MPI_Win_delete_attr_function* handedOn(MPI_Win_delete_attr_function* f) { return MPO_Callbacks::winDelete(f); }
inline MPI_Comm_errhandler_function* handedOn(MPI_Comm_errhandler_function* f) {
    return MPO_Callbacks::commErrhandler(f);
}
inline MPI_Win_errhandler_function* handedOn(MPI_Win_errhandler_function* f) { return MPO_Callbacks::winErrhandler(f); }
inline MPI_File_errhandler_function* handedOn(MPI_File_errhandler_function* f) {
    return MPO_Callbacks::fileErrhandler(f);
}
inline MPI_Grequest_query_function* handedOn(MPI_Grequest_query_function* f) { return MPO_Callbacks::grequestQuery(f); }
inline MPI_Grequest_free_function* handedOn(MPI_Grequest_free_function* f) { return MPO_Callbacks::grequestFree(f); }
inline MPI_Grequest_cancel_function* handedOn(MPI_Grequest_cancel_function* f) {
    return MPO_Callbacks::grequestCancel(f);
}

template <auto Real>
struct RealCall {
    template <class... Args>
    static auto call(Args... args) {
        return Real(handedOn(args)...);
    }
};

template <>
struct RealCall<&PMPI_Attr_get> {
    static int call(MPI_Comm comm, int keyval, void* value, int* flag) {
        return getAttribute(PMPI_Attr_get, comm, keyval, value, flag);
    }
};

template <>
struct RealCall<&PMPI_Comm_get_attr> {
    static int call(MPI_Comm comm, int keyval, void* value, int* flag) {
        return getAttribute(PMPI_Comm_get_attr, comm, keyval, value, flag);
    }
};

template <>
struct RealCall<&PMPI_Errhandler_set> {
    static int call(MPI_Comm comm, MPI_Errhandler handler) { return setErrhandler(PMPI_Errhandler_set, comm, handler); }
};

template <>
struct RealCall<&PMPI_Comm_set_errhandler> {
    static int call(MPI_Comm comm, MPI_Errhandler handler) {
        return setErrhandler(PMPI_Comm_set_errhandler, comm, handler);
    }
};

template <>
struct RealCall<&PMPI_Attr_put> {
    static int call(MPI_Comm comm, int keyval, void* value) {
        return MPO_SelfAttributes::set(PMPI_Attr_put, comm, keyval, value);
    }
};

template <>
struct RealCall<&PMPI_Comm_set_attr> {
    static int call(MPI_Comm comm, int keyval, void* value) {
        return MPO_SelfAttributes::set(PMPI_Comm_set_attr, comm, keyval, value);
    }
};

template <>
struct RealCall<&PMPI_Attr_delete> {
    static int call(MPI_Comm comm, int keyval) { return MPO_SelfAttributes::remove(PMPI_Attr_delete, comm, keyval); }
};

template <>
struct RealCall<&PMPI_Comm_delete_attr> {
    static int call(MPI_Comm comm, int keyval) {
        return MPO_SelfAttributes::remove(PMPI_Comm_delete_attr, comm, keyval);
    }
};

// Whether a call that bypasses the checks still keeps the registries and
// trackers true of the handles it makes or frees: yes when it is made
// while another call is being handled (from a callback that the library
// runs, or inside a passed-through call), no while the application has
// switched checking off (the switch leaves those handles unknown) and
// before start-up has made the trackers.
inline bool followingHandles() {
    return MPO_in_profile != MPO_PROFILE_SWITCHED_OFF && MPO_Space::our_comm_traces != nullptr;
}

// A pass-through call: while the real function runs, the checker counts as
// handling a call, so that what the library calls back (an error handler, a
// reduction operator) goes straight to the real library, as it does during
// a checked call, and never starts a round trip to the debug server from
// inside the library.
template <auto Real, class... Args>
inline auto passThrough(Args... args) {
    if (MPO_in_profile != MPO_PROFILE_CHECKING) return RealCall<Real>::call(args...);
    MPO_InCall inCall;
    return RealCall<Real>::call(args...);
}

// A pass-through call that may block: the client tells the server that it
// now waits in the call (Passed names it in the deadlock report), and when
// it has returned, as it does for a checked call's real call.  Nothing else
// about the call reaches the server.  Before start-up and after
// MPI_Finalize there is nobody to tell; inside an application callback that
// interrupts the span of another call, the client waits in it as in that
// span.
template <auto Real, int Passed, class... Args>
inline auto passThroughBlocking(Args... args) {
    if (MPO_in_profile != MPO_PROFILE_CHECKING || MPO_run_state != MPO_RUN_SERVED) {
        MPO_BlockingSpan::InnerWait inner(true);
        return passThrough<Real>(args...);
    }
    MPO_InCall inCall;
    MPO_BlockingSpan::enter(Passed);
    const auto result = RealCall<Real>::call(args...);
    MPO_BlockingSpan::leave();
    return result;
}

}  // namespace MPO

#endif
