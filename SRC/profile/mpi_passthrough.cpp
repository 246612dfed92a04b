// The pass-through entry points, made from mpi_passthrough.def: the MPI
// functions beyond the call table that take a communicator, make a handle
// or may block.  Each maps MPI_COMM_WORLD to the application world and calls
// the real function; no call object, no round trip to the debug server, no
// check.  A call that may block tells the server, with one message that
// gets no reply, that the process waits in it.  A call that made or freed
// a handle then keeps the registries true, as the checked calls do, when it
// succeeded and checking was not switched off (at the top level, from a
// callback or inside another call alike).
#include <type_traits>
#include <vector>

#include "MPO_Comm.h"
#include "MPO_Communicatorhandler.h"
#include "MPO_Datatype.h"
#include "MPO_Errhandlers.h"
#include "MPO_Group.h"
#include "MPO_Groupconstructor.h"
#include "MPO_Requestcall.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Typeconstructors.h"
#include "mpi_real_call.h"
#include "mpo-envvar.h"

namespace MPO {
namespace passed {

namespace {

// These calls carry no source location.
const MPO_SourceLocation kNowhere;

template <class F>
struct ResultOf;
template <class R, class... P>
struct ResultOf<R (*)(P...)> {
    using type = R;
};

void madeComm(const MPI_Comm* newcomm, MPI_Comm parent) {
    MPO_Communicatorhandler::enterCreated(newcomm, MPO_Comm(parent), kNowhere);
}

// A communicator the library holds for the process (the parent of a
// spawned process): known, but not the application's to free.
void handedComm(const MPI_Comm* comm) {
    if (comm && *comm != MPI_COMM_NULL) MPO_Space::our_comms.insert(MPO_Comm(*comm));
}

// The worlds and MPI_COMM_SELF belong to the library and stay known.
bool freeable(const MPO_Comm& comm) {
    const MPI_Comm handle = comm;
    return handle != MPI_COMM_NULL && handle != MPI_COMM_WORLD && handle != MPI_COMM_SELF &&
           handle != MPO_Space::our_mpi_comm_world;
}

void freedComm(MPI_Comm gone) {
    const MPO_Comm freed(gone);
    if (!freeable(freed)) return;
    MPO_Space::our_comms.erase(freed);
    MPO_Space::our_comm_traces->findAndSetFree(freed, kNowhere);
}

// A communicator that goes, with the error handler it held, asked of the
// library before the call.
struct Disconnected {
    MPI_Comm comm;
    MPI_Errhandler errhandler;
};

Disconnected disconnecting(const MPI_Comm* comm) {
    const MPI_Comm gone = comm ? *comm : MPI_COMM_NULL;
    const MPO_Comm going(gone);
    const bool counted = followingHandles() && freeable(going);
    return {gone, counted ? MPO_Errhandlers::countedHandlerOf(going) : MPI_ERRHANDLER_NULL};
}

void disconnected(const Disconnected& gone) {
    freedComm(gone.comm);
    MPO_Errhandlers::dropReference(gone.errhandler);
}

void madeType(const MPI_Datatype* newtype, MPI_Datatype oldtype) {
    const MPO_Datatype from(oldtype);
    MPO_Typeconstructors::enterCreated(newtype, KIND_OF_DATATYPE_NOT_COMMITTED, &from, 1, kNowhere);
}

void madeStruct(const MPI_Datatype* newtype, int count, const MPI_Datatype types[]) {
    std::vector<MPO_Datatype> from;
    for (int i = 0; types && i < count; ++i) from.push_back(MPO_Datatype(types[i]));
    MPO_Typeconstructors::enterCreated(newtype, KIND_OF_DATATYPE_NOT_COMMITTED, from.data(),
                                       static_cast<int>(from.size()), kNowhere);
}

// The MPI standard gives a duplicate the committed state of its original:
// it takes the original's category; the duplicate of a type the checker
// does not know still has to be committed.
void dupType(const MPI_Datatype* newtype, MPI_Datatype oldtype) {
    const MPO_Datatype from(oldtype);
    auto original = MPO_Space::our_datatypes.find(from);
    const KIND_OF_DATATYPE kind =
        original != MPO_Space::our_datatypes.end() && original->second != KIND_OF_DATATYPE_NULL
            ? original->second
            : KIND_OF_DATATYPE_NOT_COMMITTED;
    MPO_Typeconstructors::enterCreated(newtype, kind, &from, 1, kNowhere);
}

// A predefined type that the library hands out: usable without a commit and
// never freed, so it gets no creation record; a type known already keeps
// its entry.
void handedType(const MPI_Datatype* newtype) {
    if (!newtype || *newtype == MPI_DATATYPE_NULL) return;
    MPO_Space::our_datatypes.insert(
        {MPO_Datatype(*newtype), INTERFACE_MODE == 0 ? KIND_OF_DATATYPE_C : KIND_OF_DATATYPE_FORTRAN});
}

void madeErrhandler(const MPI_Errhandler* errhandler) { MPO_Errhandlers::enterCreated(errhandler, kNowhere); }

// A handler set on a communicator in place of the one it held.
struct ErrhandlerSet {
    MPI_Errhandler set;
    MPI_Errhandler replaced;
};

ErrhandlerSet replacing(MPI_Comm comm, MPI_Errhandler errhandler) {
    return {errhandler, followingHandles() ? MPO_Errhandlers::countedHandlerOf(MPO_Comm(comm)) : MPI_ERRHANDLER_NULL};
}

void replacedErrhandler(const ErrhandlerSet& change) { MPO_Errhandlers::countSet(change.set, change.replaced); }

void gotErrhandler(const MPI_Errhandler* errhandler) {
    if (errhandler) MPO_Errhandlers::addReference(*errhandler);
}

// A handler set on a window or a file: one more reference, which goes
// back only with the window or file, and those are not followed; so the
// handler stays valid for the checks to the end of the run.
void heldErrhandler(MPI_Errhandler errhandler) { MPO_Errhandlers::addReference(errhandler); }

void handedGroup(const MPI_Group* group) { MPO_Groupconstructor::enterCreated(group, kNowhere); }

// The MPI standard counts the named types and those of Fortran 90 as
// predefined; any other type is derived.
bool predefinedType(MPI_Datatype type) {
    int integers = 0, addresses = 0, types = 0, combiner = MPI_COMBINER_NAMED;
    PMPI_Type_get_envelope(type, &integers, &addresses, &types, &combiner);
    return combiner == MPI_COMBINER_NAMED || combiner == MPI_COMBINER_F90_REAL ||
           combiner == MPI_COMBINER_F90_COMPLEX || combiner == MPI_COMBINER_F90_INTEGER;
}

// A type that a query hands out: a predefined one is left as it is; a
// derived one is a new type, which the application commits before it uses
// it (the MPI standard leaves its committed state open) and frees.
void handedOut(MPI_Datatype type) {
    if (type == MPI_DATATYPE_NULL || predefinedType(type)) return;
    MPO_Typeconstructors::enterCreated(&type, KIND_OF_DATATYPE_NOT_COMMITTED, nullptr, 0, kNowhere);
}

// The types that MPI_Type_get_contents wrote: as many as the envelope of
// the decoded type counts.
void decodedTypes(MPI_Datatype decoded, int max, const MPI_Datatype types[]) {
    int integers = 0, addresses = 0, count = 0, combiner = MPI_COMBINER_NAMED;
    if (!types || PMPI_Type_get_envelope(decoded, &integers, &addresses, &count, &combiner) != MPI_SUCCESS) return;
    for (int i = 0; i < count && i < max; ++i) handedOut(types[i]);
}

void viewTypes(const MPI_Datatype* etype, const MPI_Datatype* filetype) {
    if (etype) handedOut(*etype);
    if (filetype) handedOut(*filetype);
}

// A request that a call made besides its main handle.
void madeRequest(MPI_Request* request, const char* name) {
    MPO_Requestcall::enterPassedRequest(request, MPI_REQUEST_NULL, MPO_Space::our_requests.serial(), name);
}

}  // namespace

// What a call that hands out a request finds before it runs: what the
// variable held, and how many requests the registry had seen made.
struct RequestMaking {
    MPI_Request before;
    unsigned long since;
};

inline RequestMaking makingRequest(const MPI_Request* request) {
    if (!followingHandles()) return {MPI_REQUEST_NULL, 0};
    return {request ? *request : MPI_REQUEST_NULL, MPO_Space::our_requests.serial()};
}

inline void madeRequest(MPI_Request* request, const RequestMaking& making, const char* name) {
    MPO_Requestcall::enterPassedRequest(request, making.before, making.since, name);
}

}  // namespace passed
}  // namespace MPO

#define TEPLAX_STRIP(...) __VA_ARGS__
#define TEPLAX_RESULT(Name) MPO::passed::ResultOf<decltype(&PMPI_##Name)>::type

// A row of a later MPI version than the installed mpi.h is left out.
#define TEPLAX_MPI_AT_LEAST(major, minor) (MPI_VERSION > (major) || (MPI_VERSION == (major) && MPI_SUBVERSION >= (minor)))
#if TEPLAX_MPI_AT_LEAST(2, 0)
#define TEPLAX_SINCE_2_0(...) __VA_ARGS__
#else
#define TEPLAX_SINCE_2_0(...)
#endif
#if TEPLAX_MPI_AT_LEAST(2, 2)
#define TEPLAX_SINCE_2_2(...) __VA_ARGS__
#else
#define TEPLAX_SINCE_2_2(...)
#endif
#if TEPLAX_MPI_AT_LEAST(3, 0)
#define TEPLAX_SINCE_3_0(...) __VA_ARGS__
#else
#define TEPLAX_SINCE_3_0(...)
#endif
#if TEPLAX_MPI_AT_LEAST(3, 1)
#define TEPLAX_SINCE_3_1(...) __VA_ARGS__
#else
#define TEPLAX_SINCE_3_1(...)
#endif

// Every row must match mpi.h to the letter, const qualifiers included.
#define TEPLAX_SIGNATURE(Name, params)                                                              \
    static_assert(std::is_same<decltype(&PMPI_##Name), TEPLAX_RESULT(Name)(*) params>::value,        \
                  "the pass-through table's parameters of MPI_" #Name " differ from mpi.h");         \
    static_assert(std::is_same<decltype(&MPI_##Name), TEPLAX_RESULT(Name)(*) params>::value,         \
                  "the pass-through table's parameters of MPI_" #Name " differ from mpi.h");

// How the entry point reaches the real function: at once, or telling the
// server that the process waits in it.
#define TEPLAX_LOCAL_CALL(Name) MPO::passThrough<&PMPI_##Name>
#define TEPLAX_BLOCKING_CALL(Name) MPO::passThroughBlocking<&PMPI_##Name, MPO::MPO_PASSED_CALL_ID_##Name>

#define TEPLAX_PASS_ENTRY(how, Name, params, args)                            \
    TEPLAX_SIGNATURE(Name, params)                                            \
    extern "C" TEPLAX_RESULT(Name) MPI_##Name params {                        \
        return how(Name)(TEPLAX_STRIP args);                                  \
    }
#define TEPLAX_PASS_MAKES_ENTRY(how, Name, params, args, after)               \
    TEPLAX_SIGNATURE(Name, params)                                            \
    extern "C" int MPI_##Name params {                                        \
        const int result = how(Name)(TEPLAX_STRIP args);                      \
        if (result == MPI_SUCCESS && MPO::followingHandles()) {               \
            using namespace MPO::passed;                                      \
            after;                                                            \
        }                                                                     \
        return result;                                                        \
    }
#define TEPLAX_PASS_FREES_ENTRY(how, Name, params, args, handle, after)       \
    TEPLAX_SIGNATURE(Name, params)                                            \
    extern "C" int MPI_##Name params {                                        \
        const auto freed = TEPLAX_STRIP handle;                               \
        const int result = how(Name)(TEPLAX_STRIP args);                      \
        if (result == MPI_SUCCESS && MPO::followingHandles()) MPO::passed::after(freed); \
        return result;                                                        \
    }

#define TEPLAX_PASS_REQUEST_ENTRY(Name, params, args, request)                                  \
    TEPLAX_SIGNATURE(Name, params)                                                              \
    extern "C" int MPI_##Name params {                                                          \
        const MPO::passed::RequestMaking making = MPO::passed::makingRequest(request);          \
        const int result = TEPLAX_LOCAL_CALL(Name)(TEPLAX_STRIP args);                          \
        if (result == MPI_SUCCESS && MPO::followingHandles())                                   \
            MPO::passed::madeRequest(request, making, "MPI_" #Name);                            \
        return result;                                                                          \
    }

#define TEPLAX_PASS(since, Name, params, args) \
    TEPLAX_SINCE_##since(TEPLAX_PASS_ENTRY(TEPLAX_LOCAL_CALL, Name, params, args))
#define TEPLAX_PASS_REQUEST(since, Name, params, args, request) \
    TEPLAX_SINCE_##since(TEPLAX_PASS_REQUEST_ENTRY(Name, params, args, request))
#define TEPLAX_PASS_MAKES(since, Name, params, args, after) \
    TEPLAX_SINCE_##since(TEPLAX_PASS_MAKES_ENTRY(TEPLAX_LOCAL_CALL, Name, params, args, after))
#define TEPLAX_PASS_FREES(since, Name, params, args, handle, after) \
    TEPLAX_SINCE_##since(TEPLAX_PASS_FREES_ENTRY(TEPLAX_LOCAL_CALL, Name, params, args, handle, after))
#define TEPLAX_PASS_MAYBLOCK(since, Name, params, args) \
    TEPLAX_SINCE_##since(TEPLAX_PASS_ENTRY(TEPLAX_BLOCKING_CALL, Name, params, args))
#define TEPLAX_PASS_MAKES_MAYBLOCK(since, Name, params, args, after) \
    TEPLAX_SINCE_##since(TEPLAX_PASS_MAKES_ENTRY(TEPLAX_BLOCKING_CALL, Name, params, args, after))
#define TEPLAX_PASS_FREES_MAYBLOCK(since, Name, params, args, handle, after) \
    TEPLAX_SINCE_##since(TEPLAX_PASS_FREES_ENTRY(TEPLAX_BLOCKING_CALL, Name, params, args, handle, after))
#include "mpi_passthrough.def"
