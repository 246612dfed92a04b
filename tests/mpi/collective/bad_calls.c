/* Bad arguments to the collective calls, one scenario per case (the
 * program's argument), each run by 3 clients.  Every finding is reported
 * on every client that makes it and the real call still runs.
@np 4
@exit 0
@case count_negative
@args count_negative
@expect-count 3 ERROR: MPI_Bcast: Count = -1 less than 0 !
@case count_negative_silent_below_gate
@args count_negative
@env TEPLAX_DEBUG_MODE=-1
@reject ERROR: MPI_Bcast
@case count_zero
@args count_zero
@expect-count 3 WARNING: MPI_Bcast: Count= 0!
@case count_zero_errors_only
@args count_zero
@env TEPLAX_DEBUG_MODE=0
@reject WARNING: MPI_Bcast
@case root_beyond_communicator
@args root_beyond
@expect-count 3 ERROR: MPI_Bcast: Rank of root is out of communicator: rank = 3, size of communicator = 3
@case root_negative
@args root_negative
@expect-count 3 ERROR: MPI_Reduce: Rank of source = -3 less than 0 !
@case root_proc_null
@args root_proc_null
@env TEPLAX_DEBUG_MODE=0
@expect-count 3 ERROR: MPI_Bcast: Rank of root = MPI_PROC_NULL !
@expect-count 3 ERROR: MPI_Reduce: Rank of root = MPI_PROC_NULL !
@expect-count 3 ERROR: MPI_Gather: Rank of root = MPI_PROC_NULL !
@expect-count 3 ERROR: MPI_Scatter: Rank of root = MPI_PROC_NULL !
@expect-count 3 ERROR: MPI_Gatherv: Rank of root = MPI_PROC_NULL !
@expect-count 3 ERROR: MPI_Scatterv: Rank of root = MPI_PROC_NULL !
@expect-count 18 Error from rank
@reject Source = MPI_PROC_NULL
@case root_proc_null_below_gate
@args root_proc_null
@env TEPLAX_DEBUG_MODE=-1
@reject Rank of root
@case root_any_source
@args root_any_source
@env TEPLAX_DEBUG_MODE=0
@expect-count 3 ERROR: MPI_Bcast: Rank of root = MPI_ANY_SOURCE !
@expect-count 3 ERROR: MPI_Reduce: Rank of root = MPI_ANY_SOURCE !
@expect-count 3 ERROR: MPI_Gather: Rank of root = MPI_ANY_SOURCE !
@expect-count 3 ERROR: MPI_Scatter: Rank of root = MPI_ANY_SOURCE !
@expect-count 3 ERROR: MPI_Gatherv: Rank of root = MPI_ANY_SOURCE !
@expect-count 3 ERROR: MPI_Scatterv: Rank of root = MPI_ANY_SOURCE !
@expect-count 18 Error from rank
@reject race conditions
@case in_place_receive_side_still_judged
@args in_place_receive
@expect-count 3 ERROR: MPI_Allgather: Receive count = -1 less than 0 !
@reject Send count
@reject Sendtype
@case fortran_types_in_c
@args fortran_types
@expect-count 3 ERROR: MPI_Allgather: Sendtype is Fortran-Type!
@expect-count 3 ERROR: MPI_Allgather: Recvtype is Fortran-Type!
@case c_types_in_fortran_mode
@args c_types
@env TEPLAX_INTERFACE_MODE=1
@expect-count 3 ERROR: MPI_ALLREDUCE: Datatype is C-Type!
@expect On Call: MPI_ALLREDUCE
@reject Fortran-Type
@case op_null
@args op_null
@expect-count 3 ERROR: MPI_Reduce: Operation is MPI_OP_NULL!
@expect-count 3 ERROR: MPI_Reduce: Operation not valid!
@regex ERROR: MPI_Reduce: Operation is MPI_OP_NULL!\n\nOn Call: MPI_Reduce\n.*?ERROR: MPI_Reduce: Operation not valid!
@case op_unknown
@args op_unknown
@expect-count 3 ERROR: MPI_Allreduce: Operation not valid!
@reject MPI_OP_NULL
@case type_unknown
@args type_unknown
@expect-count 3 ERROR: MPI_Bcast: Datatype is not valid!
@case type_uncommitted
@args type_uncommitted
@expect-count 3 ERROR: MPI_Bcast: Datatype is not committed!
@case type_construction_only
@args type_ub
@expect-count 3 ERROR: MPI_Scan: Datatype is for constructing derived datatypes!
@case type_null
@args type_null
@expect-count 3 ERROR: MPI_Reduce_scatter: Datatype is MPI_DATATYPE_NULL!
@case pair_type_outside_reductions
@args pair_type
@expect-count 3 WARNING: MPI_Bcast: Datatype is for reduction functions (C)!
@expect-count 3 WARNING: MPI_Alltoall: Send- and recvcount are NOT equal!
@expect-count 3 WARNING: MPI_Alltoall: Recvtype is for reduction functions (C)!
@case count_array
@args count_array
@expect-count 1 WARNING: MPI_Reduce_scatter: On rank 0: Receive count[0]= 0!
@expect-count 1 WARNING: MPI_Reduce_scatter: On rank 2: Receive count[0]= 0!
@expect-count 3 Receive count[0]= 0!
@case comm_null
@args comm_null
@expect-count 3 ERROR: MPI_Barrier: Communicator is MPI_COMM_NULL!
@reject not valid
@case comm_unknown_is_not_queried
@args comm_unknown
@expect-count 3 ERROR: MPI_Reduce_scatter :Communicator is not valid!
@reject Receive count
@case root_only_sides
@args root_only
@reject Error from
@reject Warning from
@reject Text: NOTE: MPI_
*/
#include <stdio.h>
#include <string.h>

#include "teplax.h"

static int rank, size;
static int buf[64], out[64];

static void sum_op(void* in, void* inout, int* len, MPI_Datatype* type) {
    (void)type;
    for (int i = 0; i < *len; ++i) ((int*)inout)[i] += ((int*)in)[i];
}

int main(int argc, char** argv) {
    MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Comm_size(MPI_COMM_WORLD, &size);
    const char* what = argc > 1 ? argv[1] : "";
    memset(buf, 0, sizeof buf);

    if (!strcmp(what, "count_negative")) {
        MPI_Bcast(buf, -1, MPI_INT, 0, MPI_COMM_WORLD);
    } else if (!strcmp(what, "count_zero")) {
        MPI_Bcast(buf, 0, MPI_INT, 0, MPI_COMM_WORLD);
    } else if (!strcmp(what, "root_beyond")) {
        MPI_Bcast(buf, 1, MPI_INT, size, MPI_COMM_WORLD);
    } else if (!strcmp(what, "root_negative")) {
        MPI_Reduce(buf, out, 1, MPI_INT, MPI_SUM, -3, MPI_COMM_WORLD);
    } else if (!strcmp(what, "root_proc_null") || !strcmp(what, "root_any_source")) {
        /* No process of an intracommunicator is such a root: the library
         * rejects every call at once. */
        const int root = !strcmp(what, "root_proc_null") ? MPI_PROC_NULL : MPI_ANY_SOURCE;
        int counts[3] = {1, 1, 1}, displs[3] = {0, 1, 2};
        MPI_Bcast(buf, 1, MPI_INT, root, MPI_COMM_WORLD);
        MPI_Reduce(buf, out, 1, MPI_INT, MPI_SUM, root, MPI_COMM_WORLD);
        MPI_Gather(buf, 1, MPI_INT, out, 1, MPI_INT, root, MPI_COMM_WORLD);
        MPI_Scatter(buf, 1, MPI_INT, out, 1, MPI_INT, root, MPI_COMM_WORLD);
        MPI_Gatherv(buf, 1, MPI_INT, out, counts, displs, MPI_INT, root, MPI_COMM_WORLD);
        MPI_Scatterv(buf, counts, displs, MPI_INT, out, 1, MPI_INT, root, MPI_COMM_WORLD);
    } else if (!strcmp(what, "in_place_receive")) {
        /* In place, only the side it replaces goes unjudged. */
        MPI_Allgather(MPI_IN_PLACE, -1, MPI_DATATYPE_NULL, buf, -1, MPI_INT, MPI_COMM_WORLD);
    } else if (!strcmp(what, "fortran_types")) {
        MPI_Allgather(buf, 1, MPI_INTEGER, out, 1, MPI_INTEGER, MPI_COMM_WORLD);
    } else if (!strcmp(what, "c_types")) {
        MPI_Allreduce(buf, out, 1, MPI_INT, MPI_SUM, MPI_COMM_WORLD);
    } else if (!strcmp(what, "op_null")) {
        MPI_Reduce(buf, out, 1, MPI_INT, MPI_OP_NULL, 0, MPI_COMM_WORLD);
    } else if (!strcmp(what, "op_unknown")) {
        /* Made while checking was off: the checker never saw it. */
        MPI_Op op;
        teplax_set_state(1);
        MPI_Op_create(sum_op, 1, &op);
        teplax_set_state(0);
        MPI_Allreduce(buf, out, 1, MPI_INT, op, MPI_COMM_WORLD);
        teplax_set_state(1);
        MPI_Op_free(&op);
        teplax_set_state(0);
    } else if (!strcmp(what, "type_unknown")) {
        MPI_Datatype pair;
        teplax_set_state(1);
        MPI_Type_contiguous(2, MPI_INT, &pair);
        MPI_Type_commit(&pair);
        teplax_set_state(0);
        MPI_Bcast(buf, 1, pair, 0, MPI_COMM_WORLD);
        teplax_set_state(1);
        MPI_Type_free(&pair);
        teplax_set_state(0);
    } else if (!strcmp(what, "type_uncommitted")) {
        /* The real call rejects the type; the finding is the point. */
        MPI_Datatype pair;
        MPI_Type_contiguous(2, MPI_INT, &pair);
        MPI_Bcast(buf, 1, pair, 0, MPI_COMM_WORLD);
        MPI_Type_free(&pair);
    } else if (!strcmp(what, "type_ub")) {
        MPI_Scan(buf, out, 1, MPI_UB, MPI_SUM, MPI_COMM_WORLD);
    } else if (!strcmp(what, "type_null")) {
        int counts[3] = {1, 1, 1};
        MPI_Reduce_scatter(buf, out, counts, MPI_DATATYPE_NULL, MPI_SUM, MPI_COMM_WORLD);
    } else if (!strcmp(what, "pair_type")) {
        MPI_Bcast(buf, 1, MPI_2INT, 0, MPI_COMM_WORLD);
        /* Two ints sent, one pair of ints received: the same data. */
        MPI_Alltoall(buf, 2, MPI_INT, out, 1, MPI_2INT, MPI_COMM_WORLD);
    } else if (!strcmp(what, "count_array")) {
        int counts[3] = {0, 1, 1};
        MPI_Reduce_scatter(buf, out, counts, MPI_INT, MPI_SUM, MPI_COMM_WORLD);
    } else if (!strcmp(what, "comm_null")) {
        MPI_Barrier(MPI_COMM_NULL);
    } else if (!strcmp(what, "comm_unknown")) {
        /* A live communicator the checker never saw: reported, and the
         * checker asks the library nothing about it (no count array is
         * read against its size). */
        MPI_Comm dup;
        int counts[1] = {0};
        teplax_set_state(1);
        MPI_Comm_dup(MPI_COMM_SELF, &dup);
        teplax_set_state(0);
        MPI_Reduce_scatter(buf, out, counts, MPI_INT, MPI_SUM, dup);
        teplax_set_state(1);
        MPI_Comm_free(&dup);
        teplax_set_state(0);
    } else if (!strcmp(what, "root_only")) {
        /* Arguments significant at the root only are garbage elsewhere. */
        const int root = 1;
        const int mine = rank == root;
        MPI_Gather(buf, 1, MPI_INT, out, mine ? 1 : -1, mine ? MPI_INT : MPI_DATATYPE_NULL, root, MPI_COMM_WORLD);
        MPI_Scatter(buf, mine ? 1 : -7, mine ? MPI_INT : MPI_DATATYPE_NULL, out, 1, MPI_INT, root, MPI_COMM_WORLD);
    } else {
        printf("unknown scenario %s\n", what);
    }
    MPI_Finalize();
    return 0;
}
