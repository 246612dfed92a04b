/* The checker's interface for applications: the MPI functions (through
 * mpi.h), the source-information forms, which take the line and file of the
 * call as two more arguments, and the checking switch. */
#ifndef TEPLAX_H
#define TEPLAX_H

#include "teplax_mpi.h"

#ifdef __cplusplus
extern "C" {
#endif

/* 1 switches checking off for the calling process, 0 on again. */
void teplax_set_state(int state);
/* The explicit void makes this a full prototype in C, so a call with an argument is rejected. Code
   that switches checking off around a section, as the benchmark does with 1 before its unchecked
   loop and 0 before the checked one, should make its handles beforehand: followingHandles()
   answers no while checking is off, so handles made then stay unknown to the checker. */
int teplax_get_state(void);

/* In this and the following forms the location comes last, so a macro can append it to an ordinary
   argument list, as LOCATED does in the benchmark. The file parameter is a plain char*, so C++
   callers need a cast for __FILE__, which is a string literal. */
int MPI_SOURCEINFO_Abort(MPI_Comm comm, int errorcode, int line, char *file);
int MPI_SOURCEINFO_Address(void *location, MPI_Aint *address, int line, char *file);
int MPI_SOURCEINFO_Allgather(const void *sendbuf, int sendcount, MPI_Datatype sendtype, void *recvbuf, int recvcount, MPI_Datatype recvtype, MPI_Comm comm, int line, char *file);
/* recvcounts and displs hold one entry per rank, and displs counts in units of recvtype, not
   bytes. With four ranks the benchmark passes counts 1,1,1,1 and displs 0,1,2,3, so each rank's
   int lands at the index equal to its rank. */
int MPI_SOURCEINFO_Allgatherv(const void *sendbuf, int sendcount, MPI_Datatype sendtype, void *recvbuf, const int recvcounts[], const int displs[], MPI_Datatype recvtype, MPI_Comm comm, int line, char *file);
int MPI_SOURCEINFO_Allreduce(const void *sendbuf, void *recvbuf, int count, MPI_Datatype datatype, MPI_Op op, MPI_Comm comm, int line, char *file);
int MPI_SOURCEINFO_Alltoall(const void *sendbuf, int sendcount, MPI_Datatype sendtype, void *recvbuf, int recvcount, MPI_Datatype recvtype, MPI_Comm comm, int line, char *file);
int MPI_SOURCEINFO_Alltoallv(const void *sendbuf, const int sendcounts[], const int sdispls[], MPI_Datatype sendtype, void *recvbuf, const int recvcounts[], const int rdispls[], MPI_Datatype recvtype, MPI_Comm comm, int line, char *file);
int MPI_SOURCEINFO_Attr_delete(MPI_Comm comm, int keyval, int line, char *file);
int MPI_SOURCEINFO_Attr_get(MPI_Comm comm, int keyval, void *attribute_val, int *flag, int line, char *file);
int MPI_SOURCEINFO_Attr_put(MPI_Comm comm, int keyval, void *attribute_val, int line, char *file);
int MPI_SOURCEINFO_Barrier(MPI_Comm comm, int line, char *file);
int MPI_SOURCEINFO_Bcast(void *buffer, int count, MPI_Datatype datatype, int root, MPI_Comm comm, int line, char *file);
/* Needs buffer space attached beforehand with the Buffer_attach form or its plain twin, with
   MPI_BSEND_OVERHEAD allowed for each pending message. */
int MPI_SOURCEINFO_Bsend(const void *buf, int count, MPI_Datatype datatype, int dest, int tag, MPI_Comm comm, int line, char *file);
int MPI_SOURCEINFO_Bsend_init(const void *buf, int count, MPI_Datatype datatype, int dest, int tag, MPI_Comm comm, MPI_Request *request, int line, char *file);
int MPI_SOURCEINFO_Buffer_attach(void *buffer, int size, int line, char *file);
/* Although typed void*, buffer takes the address of a pointer variable, which receives the start
   of the detached buffer. The call waits until the messages held there have been transmitted, so
   memory may be reused only after it returns. */
int MPI_SOURCEINFO_Buffer_detach(void *buffer, int *size, int line, char *file);
/* Cancelling doesn't finish the request: it must still be completed by a wait or test, or be
   freed. Only the status from that completion, given to the Test_cancelled form, tells whether the
   cancel took effect. */
int MPI_SOURCEINFO_Cancel(MPI_Request *request, int line, char *file);
int MPI_SOURCEINFO_Cart_coords(MPI_Comm comm, int rank, int maxdims, int coords[], int line, char *file);
/* The grid may be smaller than old_comm; ranks left over get MPI_COMM_NULL. With 6 processes and
   dims {2,2}, two of them do, so the result must be tested before use. */
int MPI_SOURCEINFO_Cart_create(MPI_Comm old_comm, int ndims, const int dims[], const int periods[], int reorder, MPI_Comm *comm_cart, int line, char *file);
int MPI_SOURCEINFO_Cartdim_get(MPI_Comm comm, int *ndims, int line, char *file);
int MPI_SOURCEINFO_Cart_get(MPI_Comm comm, int maxdims, int dims[], int periods[], int coords[], int line, char *file);
int MPI_SOURCEINFO_Cart_map(MPI_Comm comm, int ndims, const int dims[], const int periods[], int *newrank, int line, char *file);
int MPI_SOURCEINFO_Cart_rank(MPI_Comm comm, const int coords[], int *rank, int line, char *file);
/* At the edge of a non-periodic dimension the missing neighbour comes back as MPI_PROC_NULL, which
   sends and receives accept as a partner that does nothing. */
int MPI_SOURCEINFO_Cart_shift(MPI_Comm comm, int direction, int disp, int *rank_source, int *rank_dest, int line, char *file);
int MPI_SOURCEINFO_Cart_sub(MPI_Comm comm, const int remain_dims[], MPI_Comm *new_comm, int line, char *file);
int MPI_SOURCEINFO_Comm_compare(MPI_Comm comm1, MPI_Comm comm2, int *result, int line, char *file);
int MPI_SOURCEINFO_Comm_create(MPI_Comm comm, MPI_Group group, MPI_Comm *newcomm, int line, char *file);
int MPI_SOURCEINFO_Comm_dup(MPI_Comm comm, MPI_Comm *newcomm, int line, char *file);
/* Takes the handle's address because the call sets it to MPI_COMM_NULL; other copies of the handle
   aren't updated. */
int MPI_SOURCEINFO_Comm_free(MPI_Comm *comm, int line, char *file);
int MPI_SOURCEINFO_Comm_group(MPI_Comm comm, MPI_Group *group, int line, char *file);
int MPI_SOURCEINFO_Comm_rank(MPI_Comm comm, int *rank, int line, char *file);
int MPI_SOURCEINFO_Comm_remote_group(MPI_Comm comm, MPI_Group *group, int line, char *file);
int MPI_SOURCEINFO_Comm_remote_size(MPI_Comm comm, int *size, int line, char *file);
int MPI_SOURCEINFO_Comm_size(MPI_Comm comm, int *size, int line, char *file);
/* Every rank of comm must call this, even one that wants no new communicator; that one passes
   MPI_UNDEFINED as color and gets MPI_COMM_NULL. Equal keys keep the old rank order. */
int MPI_SOURCEINFO_Comm_split(MPI_Comm comm, int color, int key, MPI_Comm *newcomm, int line, char *file);
int MPI_SOURCEINFO_Comm_test_inter(MPI_Comm comm, int *flag, int line, char *file);
/* dims is read as well as written: only zero entries are filled in, so it must be initialised. For
   nnodes 12, {0,3} becomes {4,3}; the product of the entries already set must divide nnodes. */
int MPI_SOURCEINFO_Dims_create(int nnodes, int ndims, int dims[], int line, char *file);
/* MPI_Handler_function belongs to the older MPI interface, which MPI-3 removed, so teplax_mpi.h,
   the only header included here, has to make the type available. */
int MPI_SOURCEINFO_Errhandler_create(MPI_Handler_function *function, MPI_Errhandler *errhandler, int line, char *file);
int MPI_SOURCEINFO_Errhandler_free(MPI_Errhandler *errhandler, int line, char *file);
int MPI_SOURCEINFO_Errhandler_get(MPI_Comm comm, MPI_Errhandler *errhandler, int line, char *file);
int MPI_SOURCEINFO_Errhandler_set(MPI_Comm comm, MPI_Errhandler errhandler, int line, char *file);
int MPI_SOURCEINFO_Error_class(int errorcode, int *errorclass, int line, char *file);
int MPI_SOURCEINFO_Error_string(int errorcode, char *string, int *resultlen, int line, char *file);
/* With no MPI arguments of its own, this form can't be reached through the benchmark's LOCATED
   macro: the empty argument list would leave a leading comma before the line number. */
int MPI_SOURCEINFO_Finalize(int line, char *file);
int MPI_SOURCEINFO_Gather(const void *sendbuf, int sendcount, MPI_Datatype sendtype, void *recvbuf, int recvcount, MPI_Datatype recvtype, int root, MPI_Comm comm, int line, char *file);
int MPI_SOURCEINFO_Gatherv(const void *sendbuf, int sendcount, MPI_Datatype sendtype, void *recvbuf, const int recvcounts[], const int displs[], MPI_Datatype recvtype, int root, MPI_Comm comm, int line, char *file);
int MPI_SOURCEINFO_Get_count(const MPI_Status *status, MPI_Datatype datatype, int *count, int line, char *file);
/* Counts basic elements, where Get_count counts whole items of datatype. If 3 ints arrive for a
   type made of 2 ints, this gives 3 and Get_count gives MPI_UNDEFINED. */
int MPI_SOURCEINFO_Get_elements(const MPI_Status *status, MPI_Datatype datatype, int *count, int line, char *file);
int MPI_SOURCEINFO_Get_processor_name(char *name, int *resultlen, int line, char *file);
int MPI_SOURCEINFO_Get_version(int *version, int *subversion, int line, char *file);
/* index holds running totals of neighbour counts, not the counts themselves. For a chain of nodes
   0-1-2, index is {1,3,4} and edges is {1,0,2,1}; the last total is the length of edges. */
int MPI_SOURCEINFO_Graph_create(MPI_Comm comm_old, int nnodes, const int index[], const int edges[], int reorder, MPI_Comm *comm_graph, int line, char *file);
int MPI_SOURCEINFO_Graphdims_get(MPI_Comm comm, int *nnodes, int *nedges, int line, char *file);
int MPI_SOURCEINFO_Graph_get(MPI_Comm comm, int maxindex, int maxedges, int index[], int edges[], int line, char *file);
int MPI_SOURCEINFO_Graph_map(MPI_Comm comm, int nnodes, const int index[], const int edges[], int *newrank, int line, char *file);
int MPI_SOURCEINFO_Graph_neighbors(MPI_Comm comm, int rank, int maxneighbors, int neighbors[], int line, char *file);
int MPI_SOURCEINFO_Graph_neighbors_count(MPI_Comm comm, int rank, int *nneighbors, int line, char *file);
int MPI_SOURCEINFO_Group_compare(MPI_Group group1, MPI_Group group2, int *result, int line, char *file);
int MPI_SOURCEINFO_Group_difference(MPI_Group group1, MPI_Group group2, MPI_Group *newgroup, int line, char *file);
int MPI_SOURCEINFO_Group_excl(MPI_Group group, int n, const int ranks[], MPI_Group *newgroup, int line, char *file);
int MPI_SOURCEINFO_Group_free(MPI_Group *group, int line, char *file);
int MPI_SOURCEINFO_Group_incl(MPI_Group group, int n, const int ranks[], MPI_Group *newgroup, int line, char *file);
int MPI_SOURCEINFO_Group_intersection(MPI_Group group1, MPI_Group group2, MPI_Group *newgroup, int line, char *file);
int MPI_SOURCEINFO_Group_rank(MPI_Group group, int *rank, int line, char *file);
int MPI_SOURCEINFO_Group_size(MPI_Group group, int *size, int line, char *file);
/* A rank of group1 that has no counterpart in group2 yields MPI_UNDEFINED in ranks2, so results
   need a test before they serve as ranks. */
int MPI_SOURCEINFO_Group_translate_ranks(MPI_Group group1, int n, const int ranks1[], MPI_Group group2, int ranks2[], int line, char *file);
int MPI_SOURCEINFO_Group_union(MPI_Group group1, MPI_Group group2, MPI_Group *newgroup, int line, char *file);
int MPI_SOURCEINFO_Ibsend(const void *buf, int count, MPI_Datatype datatype, int dest, int tag, MPI_Comm comm, MPI_Request *request, int line, char *file);
int MPI_SOURCEINFO_Init(int *argc, char ***argv, int line, char *file);
int MPI_SOURCEINFO_Initialized(int *flag, int line, char *file);
/* bridge_comm and remote_leader matter only on the process that is local_leader; all members of
   local_comm must still make the call. */
int MPI_SOURCEINFO_Intercomm_create(MPI_Comm local_comm, int local_leader, MPI_Comm bridge_comm, int remote_leader, int tag, MPI_Comm *newintercomm, int line, char *file);
int MPI_SOURCEINFO_Intercomm_merge(MPI_Comm intercomm, int high, MPI_Comm *newintercomm, int line, char *file);
int MPI_SOURCEINFO_Iprobe(int source, int tag, MPI_Comm comm, int *flag, MPI_Status *status, int line, char *file);
/* buf must stay allocated and unread until the request completes. The benchmark's 64-request round
   posts 32 of these into reqs[0..31] before its 32 sends fill reqs[32..63]. */
int MPI_SOURCEINFO_Irecv(void *buf, int count, MPI_Datatype datatype, int source, int tag, MPI_Comm comm, MPI_Request *request, int line, char *file);
int MPI_SOURCEINFO_Irsend(const void *buf, int count, MPI_Datatype datatype, int dest, int tag, MPI_Comm comm, MPI_Request *request, int line, char *file);
int MPI_SOURCEINFO_Isend(const void *buf, int count, MPI_Datatype datatype, int dest, int tag, MPI_Comm comm, MPI_Request *request, int line, char *file);
int MPI_SOURCEINFO_Issend(const void *buf, int count, MPI_Datatype datatype, int dest, int tag, MPI_Comm comm, MPI_Request *request, int line, char *file);
/* copy_fn runs when a communicator carrying the attribute is duplicated, delete_fn when the
   attribute is deleted or its communicator freed. */
int MPI_SOURCEINFO_Keyval_create(MPI_Copy_function *copy_fn, MPI_Delete_function *delete_fn, int *keyval, void *extra_state, int line, char *file);
int MPI_SOURCEINFO_Keyval_free(int *keyval, int line, char *file);
int MPI_SOURCEINFO_Op_create(MPI_User_function *function, int commute, MPI_Op *op, int line, char *file);
int MPI_SOURCEINFO_Op_free(MPI_Op *op, int line, char *file);
/* position is a byte offset, read on entry and advanced on return, so successive calls append to
   one buffer. Start it at 0; outsize is in bytes too. */
int MPI_SOURCEINFO_Pack(const void *inbuf, int incount, MPI_Datatype datatype, void *outbuf, int outsize, int *position, MPI_Comm comm, int line, char *file);
int MPI_SOURCEINFO_Pack_size(int incount, MPI_Datatype datatype, MPI_Comm comm, int *size, int line, char *file);
int MPI_SOURCEINFO_Probe(int source, int tag, MPI_Comm comm, MPI_Status *status, int line, char *file);
int MPI_SOURCEINFO_Recv(void *buf, int count, MPI_Datatype datatype, int source, int tag, MPI_Comm comm, MPI_Status *status, int line, char *file);
/* Only prepares the receive: nothing can arrive until the request is started, and completion
   leaves it inactive for another start, until it is freed. */
int MPI_SOURCEINFO_Recv_init(void *buf, int count, MPI_Datatype datatype, int source, int tag, MPI_Comm comm, MPI_Request *request, int line, char *file);
int MPI_SOURCEINFO_Reduce(const void *sendbuf, void *recvbuf, int count, MPI_Datatype datatype, MPI_Op op, int root, MPI_Comm comm, int line, char *file);
/* The reduced vector is as long as the sum of recvcounts: {1,2,1} reduces 4 elements and hands
   rank 1 the middle two. Every rank must pass the same array. */
int MPI_SOURCEINFO_Reduce_scatter(const void *sendbuf, void *recvbuf, const int recvcounts[], MPI_Datatype datatype, MPI_Op op, MPI_Comm comm, int line, char *file);
int MPI_SOURCEINFO_Request_free(MPI_Request *request, int line, char *file);
/* Valid only if the matching receive is already posted, so the ranks need some earlier
   synchronisation. */
int MPI_SOURCEINFO_Rsend(const void *ibuf, int count, MPI_Datatype datatype, int dest, int tag, MPI_Comm comm, int line, char *file);
int MPI_SOURCEINFO_Rsend_init(const void *buf, int count, MPI_Datatype datatype, int dest, int tag, MPI_Comm comm, MPI_Request *request, int line, char *file);
int MPI_SOURCEINFO_Scan(const void *sendbuf, void *recvbuf, int count, MPI_Datatype datatype, MPI_Op op, MPI_Comm comm, int line, char *file);
int MPI_SOURCEINFO_Scatter(const void *sendbuf, int sendcount, MPI_Datatype sendtype, void *recvbuf, int recvcount, MPI_Datatype recvtype, int root, MPI_Comm comm, int line, char *file);
int MPI_SOURCEINFO_Scatterv(const void *sendbuf, const int sendcounts[], const int displs[], MPI_Datatype sendtype, void *recvbuf, int recvcount, MPI_Datatype recvtype, int root, MPI_Comm comm, int line, char *file);
int MPI_SOURCEINFO_Send(const void *buf, int count, MPI_Datatype datatype, int dest, int tag, MPI_Comm comm, int line, char *file);
int MPI_SOURCEINFO_Send_init(const void *buf, int count, MPI_Datatype datatype, int dest, int tag, MPI_Comm comm, MPI_Request *request, int line, char *file);
/* Send and receive proceed together, so a ring needs no even-odd ordering like the benchmark's.
   The two buffers must not overlap; the replace form serves a single buffer. */
int MPI_SOURCEINFO_Sendrecv(const void *sendbuf, int sendcount, MPI_Datatype sendtype, int dest, int sendtag, void *recvbuf, int recvcount, MPI_Datatype recvtype, int source, int recvtag, MPI_Comm comm, MPI_Status *status, int line, char *file);
int MPI_SOURCEINFO_Sendrecv_replace(void * buf, int count, MPI_Datatype datatype, int dest, int sendtag, int source, int recvtag, MPI_Comm comm, MPI_Status *status, int line, char *file);
int MPI_SOURCEINFO_Ssend(const void *buf, int count, MPI_Datatype datatype, int dest, int tag, MPI_Comm comm, int line, char *file);
int MPI_SOURCEINFO_Ssend_init(const void *buf, int count, MPI_Datatype datatype, int dest, int tag, MPI_Comm comm, MPI_Request *request, int line, char *file);
int MPI_SOURCEINFO_Start(MPI_Request *request, int line, char *file);
int MPI_SOURCEINFO_Startall(int count, MPI_Request array_of_requests[], int line, char *file);
int MPI_SOURCEINFO_Test(MPI_Request *request, int *flag, MPI_Status *status, int line, char *file);
int MPI_SOURCEINFO_Testall(int count, MPI_Request array_of_requests[], int *flag, MPI_Status array_of_statuses[], int line, char *file);
/* When no request in the array is active, flag is true and index is MPI_UNDEFINED, so index must
   be checked before it is used as a subscript. */
int MPI_SOURCEINFO_Testany(int count, MPI_Request array_of_requests[], int *index, int *flag, MPI_Status *status, int line, char *file);
int MPI_SOURCEINFO_Test_cancelled(const MPI_Status *status, int *flag, int line, char *file);
int MPI_SOURCEINFO_Testsome(int incount, MPI_Request array_of_requests[], int *outcount, int array_of_indices[], MPI_Status array_of_statuses[], int line, char *file);
int MPI_SOURCEINFO_Topo_test(MPI_Comm comm, int *status, int line, char *file);
int MPI_SOURCEINFO_Type_commit(MPI_Datatype *type, int line, char *file);
int MPI_SOURCEINFO_Type_contiguous(int count, MPI_Datatype oldtype, MPI_Datatype *newtype, int line, char *file);
int MPI_SOURCEINFO_Type_extent(MPI_Datatype type, MPI_Aint *extent, int line, char *file);
int MPI_SOURCEINFO_Type_free(MPI_Datatype *type, int line, char *file);
int MPI_SOURCEINFO_Type_hindexed(int count, int array_of_blocklengths[], MPI_Aint array_of_displacements[], MPI_Datatype oldtype, MPI_Datatype *newtype, int line, char *file);
/* stride is in bytes here but in units of oldtype in Type_vector: with 4-byte ints, 12 here equals
   3 there. */
int MPI_SOURCEINFO_Type_hvector(int count, int blocklength, MPI_Aint stride, MPI_Datatype oldtype, MPI_Datatype *newtype, int line, char *file);
int MPI_SOURCEINFO_Type_indexed(int count, const int array_of_blocklengths[], const int array_of_displacements[], MPI_Datatype oldtype, MPI_Datatype *newtype, int line, char *file);
int MPI_SOURCEINFO_Type_lb(MPI_Datatype type, MPI_Aint *lb, int line, char *file);
int MPI_SOURCEINFO_Type_size(MPI_Datatype type, int *size, int line, char *file);
/* Displacements are in bytes, and the arrays lack const, so constant tables need a cast, unlike in
   Type_indexed. */
int MPI_SOURCEINFO_Type_struct(int count, int array_of_blocklengths[], MPI_Aint array_of_displacements[], MPI_Datatype array_of_types[], MPI_Datatype *newtype, int line, char *file);
int MPI_SOURCEINFO_Type_ub(MPI_Datatype mtype, MPI_Aint *ub, int line, char *file);
int MPI_SOURCEINFO_Type_vector(int count, int blocklength, int stride, MPI_Datatype oldtype, MPI_Datatype *newtype, int line, char *file);
/* The argument order isn't a mirror of Pack: here position comes before the output buffer. */
int MPI_SOURCEINFO_Unpack(const void *inbuf, int insize, int *position, void *outbuf, int outcount, MPI_Datatype datatype, MPI_Comm comm, int line, char *file);
int MPI_SOURCEINFO_Wait(MPI_Request *request, MPI_Status *status, int line, char *file);
/* The benchmark passes MPI_STATUSES_IGNORE; otherwise the array needs count entries. */
int MPI_SOURCEINFO_Waitall(int count, MPI_Request array_of_requests[], MPI_Status *array_of_statuses, int line, char *file);
int MPI_SOURCEINFO_Waitany(int count, MPI_Request array_of_requests[], int *index, MPI_Status *status, int line, char *file);
int MPI_SOURCEINFO_Waitsome(int incount, MPI_Request array_of_requests[], int *outcount, int array_of_indices[], MPI_Status array_of_statuses[], int line, char *file);
/* provided may come back lower than required, so threaded callers must check it. */
int MPI_SOURCEINFO_Init_thread(int *argc, char ***argv, int required, int *provided, int line, char *file);

#ifdef __cplusplus
}
#endif

#endif
