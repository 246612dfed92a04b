// The echo of every call class as the debug server prints it: each call is
// built as its entry point builds it, with known arguments and handles of
// every identity a call can carry, saved, rebuilt through the factory from
// its bytes alone and printed.  The client's own echo is the same text
// unless the row says otherwise.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "Factory.h"
#include "capture_log.h"
#include "mpo_calls.h"

using namespace MPO;

namespace {

// Handles the application made itself, and the communicator that stands for
// the application world.
MPI_Comm gAppWorld = MPI_COMM_NULL, gComm = MPI_COMM_NULL;
// A derived datatype, two MPI_INTs in a row, made in SetUpTestSuite. Until then it is the null
// handle, so a row that uses it must not be built as a wrapper at static initialization. Rows
// expect it to echo as "non-predefined datatype".
MPI_Datatype gType = MPI_DATATYPE_NULL;
// Made from userOp in SetUpTestSuite. The Reduce row expects it to echo as "non-predefined
// operator".
MPI_Op gOp = MPI_OP_NULL;
// The group of MPI_COMM_SELF, so it holds one process and is neither MPI_GROUP_NULL nor
// MPI_GROUP_EMPTY. Rows expect "self-defined group" for it.
MPI_Group gGroup = MPI_GROUP_NULL;

// The body can stay empty because no reduction is run here: MPI_Op_create only needs a function of
// this signature to hand out an operator handle.
void userOp(void*, void*, int*, MPI_Datatype*) {}

// These six are functions and not constants so that each wrapper is built when a row's make runs.
// This one passes MPI_COMM_WORLD itself, the handle an application would write, and not gAppWorld.
// The rows expect the name MPI_COMM_WORLD back.
MPO_Comm world() { return MPO_Comm(MPI_COMM_WORLD); }
MPO_Comm self() { return MPO_Comm(MPI_COMM_SELF); }
// Reads gComm at the time of the call. A constant here would be built during static
// initialization, before SetUpTestSuite fills gComm, and would hold MPI_COMM_NULL for good.
MPO_Comm comm() { return MPO_Comm(gComm); }
MPO_Datatype derived() { return MPO_Datatype(gType); }
// Late for the same reason as comm(): gOp has a real value only between SetUpTestSuite and
// TearDownTestSuite.
MPO_Op op() { return MPO_Op(gOp); }
MPO_Group group() { return MPO_Group(gGroup); }
// A default-constructed wrapper stands for the null handle, and the rows that pass it expect
// "MPI_COMM_NULL". It and the constants below can be built before MPI starts, since MPI lets its
// predefined handles be used in initialization.
const MPO_Comm kNoComm;
// kInteger is a Fortran type and appears only in rows with mode 1. kNoType is the null datatype
// and echoes by name as MPI_DATATYPE_NULL.
const MPO_Datatype kInt(MPI_INT), kDouble(MPI_DOUBLE), kInteger(MPI_INTEGER), kNoType;
// A null operator has no name of its own in the echo: the Scan row passes kNoOp and expects
// "non-predefined operator", the same text as for gOp. This differs from null communicators,
// groups and datatypes, which are printed by name.
const MPO_Op kSum(MPI_SUM), kMax(MPI_MAX), kNoOp;
// The empty group and the null group are different handles in MPI, and the rows check that the
// echo keeps them apart, as in Group_difference, which takes one of each.
const MPO_Group kEmpty(MPI_GROUP_EMPTY), kNoGroup;

// Its constructor starts MPI; the test sets the one field that travels.
struct InitThread : MPO_Init_thread {
    // The base class is default-constructed first and then required is overwritten, so the asked
    // level, such as 3, shows up in the echo "MPI_Init_thread(*argc, ***argv, 3, *provided)". The
    // struct overrides nothing, so getId still gives the id of MPO_Init_thread and the factory
    // rebuilds that class.
    explicit InitThread(int asked) { required = asked; }
};

// One test case. It holds only text, a number and a function pointer, so the whole table can be
// built during static initialization, when MPI and the application's own handles do not exist yet.
struct EchoRow {
    const char* made;  // the constructor call, which names the test
    // Returns a new object at every call, and the caller owns it; both tests put it straight into
    // a unique_ptr. It must run after SetUpTestSuite where the row's own handles matter.
    MPO_Callobject* (*make)();
    // With 1 the rows expect the Fortran form, with an upper-case name and a closing ierror. With
    // 2 Init and Init_thread echo nothing, while Finalize and Initialized read as they do with 0.
    int mode;                      // INTERFACE_MODE
    // An empty string means that the call prints nothing at all, not even a line end. A "%p" in it
    // is filled in by expected().
    const char* echo;              // the rebuilt call's echo, without its line end
    // Null means that client and server print the same text. Only the Errhandler_set row sets it,
    // because there the client shows the handle it was given, 0x1234, while the rebuilt call shows
    // the null error handler.
    const char* client = nullptr;  // the client's echo where it differs
};

// Expands to two initializers, made and make, separated by a comma. It is variadic because the
// preprocessor would split an unparenthesized argument list at its commas, and because # then
// keeps the whole call as written, without expanding macros: CALL(MPO_Barrier(kNoComm)) gives the
// text "MPO_Barrier(kNoComm)". The lambda captures nothing, which is what lets it convert to a
// plain function pointer.
#define CALL(...) #__VA_ARGS__, []() -> MPO_Callobject* { return new __VA_ARGS__; }

// Written by hand, one row per class and a few more for the interface modes
// and for a second handle of the same kind.  Across the rows every handle
// kind takes each identity it can have: communicators null, the application
// world, MPI_COMM_SELF and the application's own; groups null,
// MPI_GROUP_EMPTY and the application's own; datatypes and operators null,
// predefined and derived.  "%p" stands for the null error handler, which the
// server prints as the address its own library gives it.
const EchoRow kEchoes[] = {
    {CALL(MPO_Abort(kNoComm, 3)), 0, "MPI_Abort(comm = MPI_COMM_NULL, errorcode = 3)"},
    {CALL(MPO_Abort(world(), 1)), 1, "MPI_ABORT(comm = MPI_COMM_WORLD, errorcode = 1, ierror)"},
    {CALL(MPO_Address(nullptr, nullptr)), 0, "MPI_Address(*location, *address)"},
    {CALL(MPO_Allgather(nullptr, 3, kInt, nullptr, 5, derived(), world())), 0,
     "MPI_Allgather(*sendbuf, sendcount = 3, sendtype = MPI_INT, *recvbuf, recvcount = 5, recvtype = non-predefined datatype, comm = MPI_COMM_WORLD)"},
    {CALL(MPO_Allgatherv(nullptr, 6, derived(), nullptr, nullptr, nullptr, kDouble, comm())), 0,
     "MPI_Allgatherv(*sendbuf, sendcount = 6, sendtype = non-predefined datatype, *recvbuf, *recvcounts, *displs, recvtype = MPI_DOUBLE, comm = self-defined communicator)"},
    {CALL(MPO_Allreduce(nullptr, nullptr, 7, kInt, kSum, self())), 0,
     "MPI_Allreduce(*sendbuf, *recvbuf, count = 7, datatype = MPI_INT, op = MPI_SUM, comm = MPI_COMM_SELF)"},
    {CALL(MPO_Alltoall(nullptr, 8, kNoType, nullptr, 9, kInt, kNoComm)), 0,
     "MPI_Alltoall(*sendbuf, sendcount = 8, sendtype = MPI_DATATYPE_NULL, *recvbuf, recvcount = 9, recvtype = MPI_INT, comm = MPI_COMM_NULL)"},
    {CALL(MPO_Alltoallv(nullptr, nullptr, nullptr, kInt, nullptr, nullptr, nullptr, derived(), world())), 0,
     "MPI_Alltoallv(*sendbuf,  *sendcounts, *sdispls, sendtype = MPI_INT, *recvbuf, *recvcounts, *rdispls, recvtype = non-predefined datatype, comm = MPI_COMM_WORLD)"},
    {CALL(MPO_Attr_delete(self(), 11)), 0, "MPI_Attr_delete(comm = MPI_COMM_SELF, keyval = 11)"},
    {CALL(MPO_Attr_get(comm(), 12, nullptr, nullptr)), 0,
     "MPI_Attr_get(comm = self-defined communicator, keyval = 12, *attribute_val, *flag)"},
    {CALL(MPO_Attr_put(world(), 13, nullptr)), 0, "MPI_Attr_put(comm = MPI_COMM_WORLD, keyval = 13, *attribute_val)"},
    {CALL(MPO_Barrier(kNoComm)), 0, "MPI_Barrier(comm = MPI_COMM_NULL)"},
    {CALL(MPO_Bcast(nullptr, 14, kInt, 0, comm())), 0,
     "MPI_Bcast(*buffer, count = 14, datatype = MPI_INT, root = 0, comm = self-defined communicator)"},
    {CALL(MPO_Bsend(nullptr, 15, derived(), 2, 16, world())), 0,
     "MPI_Bsend(*buf, count = 15, datatype = non-predefined datatype, dest = 2, tag = 16, comm = MPI_COMM_WORLD)"},
    {CALL(MPO_Bsend_init(nullptr, 17, kInt, 3, 18, self(), nullptr)), 0,
     "MPI_Bsend_init(*buf, count = 17, datatype = MPI_INT, dest = 3, tag = 18, comm = MPI_COMM_SELF, *request)"},
    {CALL(MPO_Buffer_attach(nullptr, 1024)), 0, "MPI_Buffer_attach(*buffer, size=1024)"},
    {CALL(MPO_Buffer_attach(nullptr, 2048)), 1, "MPI_BUFFER_ATTACH(*buffer, size=2048, ierror)"},
    {CALL(MPO_Buffer_detach(nullptr, nullptr)), 0, "MPI_Buffer_detach(*buffer_adr, *size)"},
    {CALL(MPO_Cancel(nullptr)), 0, "MPI_Cancel(*request)"},
    {CALL(MPO_Cart_coords(comm(), 1, 2, nullptr)), 0,
     "MPI_Cart_coords(comm = self-defined communicator, rank = 1, maxdims = 2, *coords)"},
    {CALL(MPO_Cart_create(world(), 2, nullptr, nullptr, 1, nullptr)), 0,
     "MPI_Cart_create(comm_old = MPI_COMM_WORLD, ndims = 2, *dims, *periods, reorder = 1, *comm_cart)"},
    {CALL(MPO_Cartdim_get(self(), nullptr)), 0, "MPI_Cartdim_get(comm = MPI_COMM_SELF, *ndims)"},
    {CALL(MPO_Cart_get(comm(), 3, nullptr, nullptr, nullptr)), 0,
     "MPI_Cart_get(comm = self-defined communicator, maxdims = 3, *dims, *periods, *coords)"},
    {CALL(MPO_Cart_map(kNoComm, 4, nullptr, nullptr, nullptr)), 0,
     "MPI_Cart_map(comm = MPI_COMM_NULL, ndims = 4, *dims, *periods, *newrank)"},
    {CALL(MPO_Cart_rank(world(), nullptr, nullptr)), 0, "MPI_Cart_rank(comm = MPI_COMM_WORLD, *coords, *rank)"},
    {CALL(MPO_Cart_shift(comm(), 0, 1, nullptr, nullptr)), 0,
     "MPI_Cart_shift(comm = self-defined communicator, direction = 0, disp = 1, *rank_source, *rank_dest)"},
    {CALL(MPO_Cart_shift(kNoComm, 1, -1, nullptr, nullptr)), 1,
     "MPI_CART_SHIFT(comm = MPI_COMM_NULL, direction = 1, disp = -1, *rank_source, *rank_dest, ierror)"},
    {CALL(MPO_Cart_sub(self(), nullptr, nullptr)), 0, "MPI_Cart_sub(comm = MPI_COMM_SELF, *remain_dims, *newcomm)"},
    {CALL(MPO_Comm_compare(world(), comm(), nullptr)), 0,
     "MPI_Comm_compare(comm1 = MPI_COMM_WORLD, comm2 = self-defined communicator, *result)"},
    {CALL(MPO_Comm_create(comm(), kEmpty, nullptr)), 0,
     "MPI_Comm_create(comm = self-defined communicator, group = MPI_GROUP_EMPTY, *newcomm)"},
    {CALL(MPO_Comm_dup(world(), nullptr)), 0, "MPI_Comm_dup(comm = MPI_COMM_WORLD, *newcomm)"},
    {CALL(MPO_Comm_free(nullptr)), 0, "MPI_Comm_free(*comm)"},
    {CALL(MPO_Comm_group(self(), nullptr)), 0, "MPI_Comm_group(comm = MPI_COMM_SELF, *group)"},
    {CALL(MPO_Comm_rank(world(), nullptr)), 0, "MPI_Comm_rank(comm = MPI_COMM_WORLD, *rank)"},
    {CALL(MPO_Comm_remote_group(comm(), nullptr)), 0, "MPI_Comm_remote_group(comm = self-defined communicator, *group)"},
    {CALL(MPO_Comm_remote_size(kNoComm, nullptr)), 0, "MPI_Comm_remote_size(comm = MPI_COMM_NULL, *size)"},
    {CALL(MPO_Comm_size(self(), nullptr)), 0, "MPI_Comm_size(comm = MPI_COMM_SELF, *size)"},
    {CALL(MPO_Comm_split(world(), 1, 0, nullptr)), 0, "MPI_Comm_split(comm = MPI_COMM_WORLD, color = 1, key = 0, *newcomm)"},
    {CALL(MPO_Comm_test_inter(comm(), nullptr)), 0, "MPI_Comm_test_inter(comm = self-defined communicator, *flag)"},
    {CALL(MPO_Dims_create(6, 2, nullptr)), 0, "MPI_Dims_create(nnodes = 6, ndims = 2, *dims)"},
    {CALL(MPO_Errhandler_create(nullptr, nullptr)), 0, "MPI_Errhandler_create(*function, *errhandler)"},
    {CALL(MPO_Errhandler_free(nullptr)), 0, "MPI_Errhandler_free(*errhandler)"},
    {CALL(MPO_Errhandler_get(self(), nullptr)), 0, "MPI_Errhandler_get(comm = MPI_COMM_SELF, *errhandler)"},
    {CALL(MPO_Errhandler_set(world(), reinterpret_cast<MPI_Errhandler>(0x1234))), 0,
     "MPI_Errhandler_set(comm = MPI_COMM_WORLD, errhandler = %p)", "MPI_Errhandler_set(comm = MPI_COMM_WORLD, errhandler = 0x1234)"},
    {CALL(MPO_Error_class(3, nullptr)), 0, "MPI_Error_class(errorcode = 3, *errorclass)"},
    {CALL(MPO_Error_class(3, nullptr)), 1, "MPI_ERROR_CLASS(errorcode = 3, *errorclass, ierror)"},
    {CALL(MPO_Error_string(5, nullptr, nullptr)), 0, "MPI_Error_string(errcode = 5, *string, *resultlen)"},
    {CALL(MPO_Finalize()), 0, "MPI_Finalize()"},
    {CALL(MPO_Finalize()), 1, "MPI_FINALIZE(ierror)"},
    {CALL(MPO_Finalize()), 2, "MPI_Finalize()"},
    {CALL(MPO_Gather(nullptr, 2, kInt, nullptr, 4, kDouble, 1, self())), 0,
     "MPI_Gather(*sendbuf, sendcount = 2, sendtype = MPI_INT, *recvbuf, recvcount = 4, recvtype = MPI_DOUBLE, root = 1, comm = MPI_COMM_SELF)"},
    {CALL(MPO_Gatherv(nullptr, 5, derived(), nullptr, nullptr, nullptr, kInt, 0, world())), 0,
     "MPI_Gatherv(*sendbuf, sendcount = 5, sendtype = non-predefined datatype, *recvbuf, *recvcounts, *displs, recvtype = MPI_INT, root = 0, comm = MPI_COMM_WORLD)"},
    {CALL(MPO_Get_count(nullptr, kInt, nullptr)), 0, "MPI_Get_count(*status, datatype = MPI_INT, *count)"},
    {CALL(MPO_Get_elements(nullptr, derived(), nullptr)), 0,
     "MPI_Get_elements(*status, datatype = non-predefined datatype, *count)"},
    {CALL(MPO_Get_processor_name(nullptr, nullptr)), 0, "MPI_Get_processor_name(*name, *resultlen)"},
    {CALL(MPO_Get_version(nullptr, nullptr)), 0, "MPI_Get_version(*version, *subversion)"},
    {CALL(MPO_Graph_create(world(), 3, nullptr, nullptr, 0, nullptr)), 0,
     "MPI_Graph_create(comm_old = MPI_COMM_WORLD, nnodes = 3, *index, *edges, reorder = 0, *comm_graph)"},
    {CALL(MPO_Graphdims_get(comm(), nullptr, nullptr)), 0,
     "MPI_Graphdims_get(comm = self-defined communicator, *nnodes, *nedges)"},
    {CALL(MPO_Graph_get(self(), 4, 6, nullptr, nullptr)), 0,
     "MPI_Graph_get(comm = MPI_COMM_SELF, maxindex = 4, maxedges = 6, *index, *edges)"},
    {CALL(MPO_Graph_map(kNoComm, 5, nullptr, nullptr, nullptr)), 0,
     "MPI_Graph_map(comm = MPI_COMM_NULL, nnodes = 5, *index, *edges, *newrank)"},
    {CALL(MPO_Graph_neighbors_count(comm(), 2, nullptr)), 0,
     "MPI_Graph_neighbors_count(comm = self-defined communicator, rank = 2, *nneighbors)"},
    {CALL(MPO_Graph_neighbors(world(), 2, 4, nullptr)), 0,
     "MPI_Graph_neighbors(comm = MPI_COMM_WORLD, rank = 2, maxneighbors = 4, *neighbors)"},
    {CALL(MPO_Group_compare(group(), kEmpty, nullptr)), 0,
     "MPI_Group_compare(group1 = self-defined group, group2 = MPI_GROUP_EMPTY, *result)"},
    {CALL(MPO_Group_difference(kEmpty, kNoGroup, nullptr)), 0,
     "MPI_Group_difference(group1 = MPI_GROUP_EMPTY, group2 = MPI_GROUP_NULL, *newgroup)"},
    {CALL(MPO_Group_excl(group(), 2, nullptr, nullptr)), 0,
     "MPI_Group_excl(group = self-defined group, n = 2, *ranks, *newgroup)"},
    {CALL(MPO_Group_free(nullptr)), 0, "MPI_Group_free(*group)"},
    {CALL(MPO_Group_incl(kEmpty, 1, nullptr, nullptr)), 0, "MPI_Group_incl(group = MPI_GROUP_EMPTY, n = 1, *ranks, *newgroup)"},
    {CALL(MPO_Group_intersection(kNoGroup, group(), nullptr)), 0,
     "MPI_Group_intersection(group1 = MPI_GROUP_NULL, group2 = self-defined group, *newgroup)"},
    {CALL(MPO_Group_range_excl(group(), 2, nullptr, nullptr)), 0,
     "MPI_Group_range_excl(group = self-defined group, n = 2, ranges[][3], *newgroup)"},
    {CALL(MPO_Group_range_incl(kNoGroup, 3, nullptr, nullptr)), 0,
     "MPI_Group_range_incl(group = MPI_GROUP_NULL, n = 3, ranges[][3], *newgroup)"},
    {CALL(MPO_Group_rank(kEmpty, nullptr)), 0, "MPI_Group_rank(group = MPI_GROUP_EMPTY, *rank)"},
    {CALL(MPO_Group_size(group(), nullptr)), 0, "MPI_Group_size(group = self-defined group, *size)"},
    {CALL(MPO_Group_translate_ranks(group(), 3, nullptr, kEmpty, nullptr)), 0,
     "MPI_Group_translate_ranks(group1 = self-defined group, n = 3, *ranks1, group2 = MPI_GROUP_EMPTY, *ranks2)"},
    {CALL(MPO_Group_union(kEmpty, group(), nullptr)), 0,
     "MPI_Group_union(group1 = MPI_GROUP_EMPTY, group2 = self-defined group, *newgroup)"},
    {CALL(MPO_Ibsend(nullptr, 1, kInt, 1, 17, comm(), nullptr)), 0,
     "MPI_Ibsend(*buf, count = 1, datatype = MPI_INT, dest = 1, tag = 17, comm = self-defined communicator, *request)"},
    {CALL(MPO_Init()), 0, "MPI_Init(*argc, ***argv)"},
    {CALL(MPO_Init()), 1, "MPI_INIT(ierror)"},
    {CALL(MPO_Init()), 2, ""},
    {CALL(MPO_Initialized(nullptr)), 0, "MPI_Initialized(*flag)"},
    {CALL(MPO_Initialized(nullptr)), 1, "MPI_INITIALIZED(*flag, ierror)"},
    {CALL(MPO_Initialized(nullptr)), 2, "MPI_Initialized(*flag)"},
    {CALL(InitThread(3)), 0, "MPI_Init_thread(*argc, ***argv, 3, *provided)"},
    {CALL(InitThread(3)), 1, "MPI_INIT_THREAD(3 , provided, ierror)"},
    {CALL(InitThread(1)), 2, ""},
    {CALL(MPO_Intercomm_create(comm(), 0, world(), 1, 42, nullptr)), 0,
     "MPI_Intercomm_create(local_comm = self-defined communicator, local_leader = 0, peer_comm = MPI_COMM_WORLD, remote_leader = 1, tag = 42, *newintercomm)"},
    {CALL(MPO_Intercomm_create(self(), 1, kNoComm, 0, 7, nullptr)), 0,
     "MPI_Intercomm_create(local_comm = MPI_COMM_SELF, local_leader = 1, peer_comm = MPI_COMM_NULL, remote_leader = 0, tag = 7, *newintercomm)"},
    {CALL(MPO_Intercomm_merge(comm(), 1, nullptr)), 0,
     "MPI_Intercomm_merge(intercomm = self-defined communicator, high = 1, *newintracomm)"},
    {CALL(MPO_Iprobe(MPI_ANY_SOURCE, 7, world(), nullptr, nullptr)), 0,
     "MPI_Iprobe(source = -1, tag = 7, comm = MPI_COMM_WORLD, *flag, *status)"},
    {CALL(MPO_Irecv(nullptr, 2, kDouble, 0, 3, self(), nullptr)), 0,
     "MPI_Irecv(*buf, count = 2, datatype = MPI_DOUBLE, source = 0, tag = 3, comm = MPI_COMM_SELF, *request)"},
    {CALL(MPO_Irsend(nullptr, 3, derived(), 1, 4, kNoComm, nullptr)), 0,
     "MPI_Irsend(*buf, count = 3, datatype = non-predefined datatype, dest = 1, tag = 4, comm = MPI_COMM_NULL, *request)"},
    {CALL(MPO_Isend(nullptr, 1, kInt, 1, 17, world(), nullptr)), 0,
     "MPI_Isend(*buf, count = 1, datatype = MPI_INT, dest = 1, tag = 17, comm = MPI_COMM_WORLD, *request)"},
    {CALL(MPO_Issend(nullptr, 5, kNoType, 2, 6, comm(), nullptr)), 0,
     "MPI_Issend(*buf, count = 5, datatype = MPI_DATATYPE_NULL, dest = 2, tag = 6, comm = self-defined communicator, *request)"},
    {CALL(MPO_Keyval_create(nullptr, nullptr, nullptr, nullptr)), 0,
     "MPI_Keyval_create(*copy_fn, *delete_fn, *keyval, *extra_state)"},
    {CALL(MPO_Keyval_free(nullptr)), 0, "MPI_Keyval_free(*keyval)"},
    {CALL(MPO_Op_create(nullptr, 1, nullptr)), 0, "MPI_Op_create(*function, commute = 1, *op)"},
    {CALL(MPO_Op_free(nullptr)), 0, "MPI_Op_free(*op)"},
    {CALL(MPO_Pack(nullptr, 2, kInt, nullptr, 64, nullptr, world())), 0,
     "MPI_Pack(*inbuf, incount = 2, datatype = MPI_INT, *outbuf, outsize = 64, *position, comm = MPI_COMM_WORLD)"},
    {CALL(MPO_Pack_size(3, derived(), self(), nullptr)), 0,
     "MPI_Pack_size(incount = 3, datatype = non-predefined datatype, comm = MPI_COMM_SELF, *size)"},
    {CALL(MPO_Probe(2, MPI_ANY_TAG, comm(), nullptr)), 0,
     "MPI_Probe(source = 2, tag = -1, comm = self-defined communicator, *status)"},
    {CALL(MPO_Recv(nullptr, 4, kDouble, MPI_ANY_SOURCE, 9, world(), MPI_STATUS_IGNORE)), 0,
     "MPI_Recv(*buf, count = 4, datatype = MPI_DOUBLE, source = -1, tag = 9, comm = MPI_COMM_WORLD, *status)"},
    {CALL(MPO_Recv_init(nullptr, 6, derived(), 1, 2, kNoComm, nullptr)), 0,
     "MPI_Recv_init(*buf, count = 6, datatype = non-predefined datatype, source = 1, tag = 2, comm = MPI_COMM_NULL, *request)"},
    {CALL(MPO_Reduce(nullptr, nullptr, 3, kDouble, op(), 1, comm())), 0,
     "MPI_Reduce(*sendbuf, *recvbuf, count = 3, datatype = MPI_DOUBLE, op = non-predefined operator, root = 1, comm = self-defined communicator)"},
    {CALL(MPO_Reduce_scatter(nullptr, nullptr, nullptr, kInt, kMax, world())), 0,
     "MPI_Reduce_scatter(*sendbuf, *recvbuf, *recvcounts, datatype = MPI_INT, op = MPI_MAX, comm = MPI_COMM_WORLD)"},
    {CALL(MPO_Request_free(nullptr)), 0, "MPI_Request_free(*request)"},
    {CALL(MPO_Rsend(nullptr, 7, kInt, 0, 8, self())), 0,
     "MPI_Rsend(*buf, count = 7, datatype = MPI_INT, dest = 0, tag = 8, comm = MPI_COMM_SELF)"},
    {CALL(MPO_Rsend_init(nullptr, 8, kDouble, 1, 9, world(), nullptr)), 0,
     "MPI_Rsend_init(*buf, count = 8, datatype = MPI_DOUBLE, dest = 1, tag = 9, comm = MPI_COMM_WORLD, *request)"},
    {CALL(MPO_Scan(nullptr, nullptr, 9, derived(), kNoOp, kNoComm)), 0,
     "MPI_Scan(*sendbuf, *recvbuf, count = 9, datatype = non-predefined datatype, op = non-predefined operator, comm = MPI_COMM_NULL)"},
    {CALL(MPO_Scatter(nullptr, 10, kDouble, nullptr, 11, derived(), 0, world())), 0,
     "MPI_Scatter(*sendbuf, sendcount = 10, sendtype = MPI_DOUBLE, *recvbuf, recvcount = 11, recvtype = non-predefined datatype, root = 0, comm = MPI_COMM_WORLD)"},
    {CALL(MPO_Scatterv(nullptr, nullptr, nullptr, kInt, nullptr, 12, kDouble, 1, comm())), 0,
     "MPI_Scatterv(*sendbuf, *sendcounts, *displs, sendtype = MPI_INT, *recvbuf, recvcount = 12, recvtype = MPI_DOUBLE, root = 1, comm = self-defined communicator)"},
    {CALL(MPO_Send(nullptr, 4, derived(), 1, 17, self())), 0,
     "MPI_Send(*buf, count = 4, datatype = non-predefined datatype, dest = 1, tag = 17, comm = MPI_COMM_SELF)"},
    {CALL(MPO_Send(nullptr, 2, kInteger, 0, 5, world())), 1,
     "MPI_SEND(*buf, count = 2, datatype = MPI_INTEGER, dest = 0, tag = 5, comm = MPI_COMM_WORLD, ierror)"},
    {CALL(MPO_Send_init(nullptr, 13, kInt, 2, 14, comm(), nullptr)), 0,
     "MPI_Send_init(*buf, count = 13, datatype = MPI_INT, dest = 2, tag = 14, comm = self-defined communicator, *request)"},
    {CALL(MPO_Sendrecv(nullptr, 2, kInt, 1, 3, nullptr, 4, derived(), 0, 5, world(), nullptr)), 0,
     "MPI_Sendrecv(*sendbuf, sendcount = 2, sendtype = MPI_INT, dest = 1, sendtag = 3, *recvbuf, recvcount = 4, recvtype = non-predefined datatype, source = 0, recvtag = 5, comm = MPI_COMM_WORLD, *status)"},
    {CALL(MPO_Sendrecv(nullptr, 6, kNoType, 0, 7, nullptr, 8, kInteger, 1, 9, kNoComm, nullptr)), 1,
     "MPI_SENDRECV(*sendbuf, sendcount = 6, sendtype = MPI_DATATYPE_NULL, dest = 0, sendtag = 7, *recvbuf, recvcount = 8, recvtype = MPI_INTEGER, source = 1, recvtag = 9, comm = MPI_COMM_NULL, *status, ierror)"},
    {CALL(MPO_Sendrecv_replace(nullptr, 6, kDouble, 1, 7, 0, 8, self(), nullptr)), 0,
     "MPI_Sendrecv_replace(*buf, count = 6, datatype = MPI_DOUBLE, dest = 1, sendtag = 7, source = 0, recvtag = 8, comm = MPI_COMM_SELF, *status)"},
    {CALL(MPO_Ssend(nullptr, 9, kNoType, 1, 10, kNoComm)), 0,
     "MPI_Ssend(*buf, count = 9, datatype = MPI_DATATYPE_NULL, dest = 1, tag = 10, comm = MPI_COMM_NULL)"},
    {CALL(MPO_Ssend_init(nullptr, 11, derived(), 0, 12, world(), nullptr)), 0,
     "MPI_Ssend_init(*buf, count = 11, datatype = non-predefined datatype, dest = 0, tag = 12, comm = MPI_COMM_WORLD, *request)"},
    {CALL(MPO_Startall(3, nullptr)), 0, "MPI_Startall(count = 3, *array_of_requests)"},
    {CALL(MPO_Start(nullptr)), 0, "MPI_Start(*request)"},
    {CALL(MPO_Testall(2, nullptr, nullptr, nullptr)), 0, "MPI_Testall(count = 2, *array_of_requests, *flag, *array_of_statuses)"},
    {CALL(MPO_Testany(4, nullptr, nullptr, nullptr, nullptr)), 0,
     "MPI_Testany(count = 4, *array_of_requests, *index, *flag, *status)"},
    {CALL(MPO_Test_cancelled(nullptr, nullptr)), 0, "MPI_Test_cancelled(*status, *flag)"},
    {CALL(MPO_Test(nullptr, nullptr, nullptr)), 0, "MPI_Test(*request, *flag, *status)"},
    {CALL(MPO_Testsome(5, nullptr, nullptr, nullptr, nullptr)), 0,
     "MPI_Testsome(incount = 5, *array_of_requests, *outcount, *array_of_indeces, *array_of_statuses)"},
    {CALL(MPO_Topo_test(comm(), nullptr)), 0, "MPI_Topo_test(comm = self-defined communicator, *status)"},
    {CALL(MPO_Type_commit(nullptr)), 0, "MPI_Type_commit(*datatype)"},
    {CALL(MPO_Type_contiguous(2, kInt, nullptr)), 0, "MPI_Type_contiguous(count = 2, oldtype = MPI_INT, *newtype)"},
    {CALL(MPO_Type_extent(derived(), nullptr)), 0, "MPI_Type_extent(datatype = non-predefined datatype, *extent)"},
    {CALL(MPO_Type_free(nullptr)), 0, "MPI_Type_free(*datatype)"},
    {CALL(MPO_Type_hindexed(3, nullptr, nullptr, kDouble, nullptr)), 0,
     "MPI_Type_hindexed(count = 3, *array_of_blocklengths, *array_of_displacements, oldtype = MPI_DOUBLE, *newtype)"},
    {CALL(MPO_Type_hvector(2, 3, (MPI_Aint(1) << 35) + 5, derived(), nullptr)), 0,
     "MPI_Type_hvector(count = 2, blocklength = 3, stride = 34359738373, oldtype = non-predefined datatype, *newtype)"},
    {CALL(MPO_Type_indexed(4, nullptr, nullptr, kInt, nullptr)), 0,
     "MPI_Type_indexed(count = 4, *array_of_blocklengths,  *array_of_displacements, oldtype = MPI_INT, *newtype)"},
    {CALL(MPO_Type_lb(kInt, nullptr)), 0, "MPI_Type_lb(datatype = MPI_INT, *displacement)"},
    {CALL(MPO_Type_size(kDouble, nullptr)), 0, "MPI_Type_size(datatype = MPI_DOUBLE, *size)"},
    {CALL(MPO_Type_struct(5, nullptr, nullptr, nullptr, nullptr)), 0,
     "MPI_Type_struct(count = 5, *array_of_blocklengths, *array_of_displacements, *array_of_types, *newtype)"},
    {CALL(MPO_Type_ub(derived(), nullptr)), 0, "MPI_Type_ub(datatype = non-predefined datatype, *displacement)"},
    {CALL(MPO_Type_vector(3, 2, 7, kNoType, nullptr)), 0,
     "MPI_Type_vector(count = 3, blocklength = 2, stride = 7, oldtype = MPI_DATATYPE_NULL, *newtype)"},
    {CALL(MPO_Unpack(nullptr, 64, nullptr, nullptr, 2, kInt, comm())), 0,
     "MPI_Unpack(*inbuf, insize = 64, *position, *outbuf, outcount = 2, datatype = MPI_INT, comm = self-defined communicator)"},
    {CALL(MPO_Waitall(3, nullptr, nullptr)), 0, "MPI_Waitall(count = 3, *array_of_requests, *array_of_statuses)"},
    {CALL(MPO_Waitany(2, nullptr, nullptr, nullptr)), 0, "MPI_Waitany(count = 2, *array_of_requests, *index, *status)"},
    {CALL(MPO_Wait(nullptr, nullptr)), 0, "MPI_Wait(*request, *status)"},
    {CALL(MPO_Wait(nullptr, nullptr)), 1, "MPI_WAIT(*request, *status, ierror)"},
    {CALL(MPO_Waitsome(4, nullptr, nullptr, nullptr, nullptr)), 0,
     "MPI_Waitsome(incount = 4, *array_of_requests, *outcount, *array_of_indices, *array_of_statuses)"},
};

#undef CALL

// GoogleTest finds this by argument-dependent lookup and uses it whenever it prints the parameter.
// Without it the struct would be dumped as raw bytes, pointers included. It must stay in the
// namespace of EchoRow to be found.
void PrintTo(const EchoRow& row, std::ostream* os) { *os << row.made << " mode " << row.mode; }

// Takes the base type, so the same helper serves the sent and the received call. The text comes
// back as debugout wrote it, line end included, which is why expected() adds one.
std::string echoOf(const MPO_Object& obj) {
    std::ostringstream os;
    obj.debugout(os);
    return os.str();
}

// The row's text with its line end (an empty echo has none).
std::string expected(const char* text) {
    // A copy, since the placeholder is replaced in place and the row's literal cannot be changed.
    std::string s(text);
    // Only the first "%p" is looked for, so a row can carry one such address at most.
    const size_t at = s.find("%p");
    if (at != std::string::npos) {
        std::ostringstream address;
        // The address is known only at run time, so it cannot be in the table. Streaming it as a
        // void pointer gives the library's own pointer format, the one the echo is compared with.
        // The cast compiles only with an MPI whose handles are pointers, not integers.
        address << static_cast<const void*>(MPI_ERRHANDLER_NULL);
        // The 2 is the length of "%p"; the address that goes in may be longer.
        s.replace(at, 2, address.str());
    }
    // For example "MPI_Finalize()" becomes "MPI_Finalize()\n", while the "" of MPO_Init in mode 2
    // stays empty, because a line end there would demand output that the call does not make.
    return s.empty() ? s : s + "\n";
}

// Fixture for one row per test. The MPI handles are made once for the suite, while the
// process-wide state in MPO_Space is saved and put back around every single test, so rows do not
// depend on the order in which they run.
class CallEchoes : public teplax_test::ClientState, public ::testing::WithParamInterface<EchoRow> {
protected:
    // Runs once, before the first row. MPI must be running by then, since these calls need it.
    // They use the PMPI_ names, which reach the MPI library directly even where a tool has put its
    // own functions behind the MPI_ names.
    static void SetUpTestSuite() {
        // The factory is static and shared by the whole test program, so it is filled only if no
        // earlier test has done so.
        if (MPO_Space::our_call_factory.size() == 0) MPO_Space::initFactories();
        // A duplicate is a new handle, different from MPI_COMM_WORLD and MPI_COMM_SELF. SetUp
        // installs it as the application world.
        PMPI_Comm_dup(MPI_COMM_SELF, &gAppWorld);
        // A second duplicate of the same communicator, because the application's own communicator
        // must be a different handle from the application world to be echoed as "self-defined
        // communicator".
        PMPI_Comm_dup(MPI_COMM_SELF, &gComm);
        // The type is not committed, which MPI requires only before a type is used in
        // communication. Here it is just printed and packed into the call's bytes.
        PMPI_Type_contiguous(2, MPI_INT, &gType);
        // The 1 declares the operator commutative; it has no part in the echo.
        PMPI_Op_create(userOp, 1, &gOp);
        PMPI_Comm_group(MPI_COMM_SELF, &gGroup);
    }
    // Runs once after the last row. Each call also sets its global back to the null handle, so a
    // repeated run of the suite starts from the same state and makes fresh handles.
    static void TearDownTestSuite() {
        PMPI_Comm_free(&gAppWorld);
        PMPI_Comm_free(&gComm);
        PMPI_Type_free(&gType);
        PMPI_Op_free(&gOp);
        PMPI_Group_free(&gGroup);
    }
    // The base class goes first, so what is saved below is the state that it leaves behind and
    // that TearDown has to give back to it.
    void SetUp() override {
        ClientState::SetUp();
        // All three copies must be taken before the lines that follow, which change the static
        // members.
        savedWorld = MPO_Space::our_mpi_comm_world;
        savedOps = MPO_Space::our_ops;
        savedOpNames = MPO_Space::our_op_names;
        // From here until TearDown the application world is gAppWorld, so every row is echoed
        // against this one known handle.
        MPO_Space::our_mpi_comm_world = gAppWorld;
        // Comes after the two operator tables have been saved, so that TearDown can undo whatever
        // it enters in them. Rows with kSum and kMax expect the operators to be echoed by name.
        teplax_test::Tables().initOperations();
    }
    // Undoes SetUp in reverse order: the own changes first, the base class last, so that the base
    // finds the state it set up.
    void TearDown() override {
        MPO_Space::our_mpi_comm_world = savedWorld;
        MPO_Space::our_ops = savedOps;
        MPO_Space::our_op_names = savedOpNames;
        ClientState::TearDown();
    }

private:
    // Holds a borrowed handle, kept only to be put back; it is not freed here.
    MPI_Comm savedWorld = MPI_COMM_NULL;
    // Full copies and not references, since the static tables themselves are changed while the
    // test runs.
    std::set<MPO_Op> savedOps;
    std::map<MPO_Op, std::string> savedOpNames;
};

// Takes one row along the path of a real call: build it, save it to bytes, let the factory make an
// empty object of the same class, restore that from the bytes, then compare both echoes with the
// table. An argument that save or restore drops or swaps shows up as a wrong number or name, which
// is why the rows use distinct values such as 3 and 5 for two counts.
TEST_P(CallEchoes, RebuiltCallEchoesTheClientsArguments) {
    const EchoRow& row = GetParam();
    // Set before the call is built, so that construction, saving, rebuilding and both echoes all
    // see the same mode.
    INTERFACE_MODE = row.mode;
    std::unique_ptr<MPO_Callobject> sent(row.make());
    std::ostringstream bytes;
    sent->save(bytes);
    // The id alone chooses the class; nothing else of the sent object reaches the new one except
    // the saved bytes.
    std::unique_ptr<MPO_Callobject> received(MPO_Space::our_call_factory.create(sent->getId()));
    // An assertion and not an expectation, because an id without a registered class must end the
    // test before the pointer is used.
    ASSERT_NE(received, nullptr);
    std::istringstream in(bytes.str());
    received->restore(in);
    // Stops here when the object reports that it was not restored properly, as its echo would then
    // only add a misleading text difference.
    ASSERT_FALSE(received->isBad());
    // The server's side. For Errhandler_set the "%p" is replaced by the address of
    // MPI_ERRHANDLER_NULL, although the client passed 0x1234: the handle itself does not travel.
    EXPECT_EQ(echoOf(*received), expected(row.echo));
    // The client's side, checked on the object that was built directly. It falls back to the same
    // text, so a row needs a second string only where the two sides really differ.
    EXPECT_EQ(echoOf(*sent), expected(row.client ? row.client : row.echo));
}

// Named after the class, with the interface mode where it is not C and the
// row's place where the class has a second row in that mode.
std::string baseName(const EchoRow& row) {
    // The constructor text is the only source of the name, for example "MPO_Send(nullptr, 2,
    // kInteger, 0, 5, world())" in mode 1 gives "Send_Fortran".
    std::string name(row.made);
    // Cutting at the first parenthesis leaves a bare identifier, which matters because GoogleTest
    // accepts only letters, digits and underscores in a parameter name.
    name = name.substr(0, name.find('('));
    // The prefix is tested first because not every row has it: "InitThread(3)" keeps its name
    // whole.
    if (name.compare(0, 4, "MPO_") == 0) name.erase(0, 4);
    if (row.mode == 1) name += "_Fortran";
    if (row.mode == 2) name += "_Mode2";
    return name;
}

// GoogleTest refuses duplicate names within a suite, so a row whose base name was already used by
// an earlier row gets its index appended. The first one keeps the plain name: the two C rows of
// Intercomm_create, at places 84 and 85 counted from 0, become "Intercomm_create" and
// "Intercomm_create_85". Adding a row above them changes that number.
std::string rowName(const ::testing::TestParamInfo<EchoRow>& info) {
    const std::string name = baseName(info.param);
    // Looks only at earlier rows. This relies on info.index being the row's place in kEchoes,
    // which holds because ValuesIn passes the table on in order.
    for (size_t i = 0; i < info.index; ++i)
        if (baseName(kEchoes[i]) == name) return name + "_" + std::to_string(info.index);
    return name;
}

// Makes one test per row, so a single one can be picked by name, such as
// All127/CallEchoes.RebuiltCallEchoesTheClientsArguments/Send_Fortran.
INSTANTIATE_TEST_SUITE_P(All127, CallEchoes, ::testing::ValuesIn(kEchoes), rowName);

// Every call class has a row.
TEST(CallEchoTable, CoversEveryCallId) {
    // This test does not use the fixture, so it cannot count on SetUpTestSuite having run, for
    // instance when a filter selects it alone.
    if (MPO_Space::our_call_factory.size() == 0) MPO_Space::initFactories();
    // A set, because several rows can share a class: the three rows of MPO_Finalize add one id
    // between them.
    std::set<int> ids;
    for (const EchoRow& row : kEchoes) {
        // The application's own handles may still be null here. That makes no difference, because
        // only the id is read from the object.
        std::unique_ptr<MPO_Callobject> obj(row.make());
        ids.insert(obj->getId());
    }
    // Fails when a class is registered without getting a row. The count alone would miss one class
    // lacking a row while another row's id is unregistered, so the loop below checks each id as
    // well; equal sizes and no stranger among the ids mean that both sets are the same.
    EXPECT_EQ(ids.size(), MPO_Space::our_call_factory.size());
    // An expectation, so one run reports every unknown id, each with its number.
    for (int id : ids) EXPECT_TRUE(MPO_Space::our_call_factory.has(id)) << id;
}

}  // namespace
