/* A null pointer in place of an array or an output variable that the call
 * reads or writes through is an Error of its own, named after the argument,
 * in place of whatever else its absence would make the checks say.  Every
 * row of the table is run by both clients, on communicators where no
 * process waits for another (the v-collectives on MPI_COMM_SELF).  Where
 * this library would follow the pointer and crash, the call does not reach
 * it and returns MPI_ERR_ARG through the error handler; every call returns
 * an error, and both processes live to print so.
@np 3
@exit 0
@case table
@expect-count 2 ERROR: MPI_Group_incl: ranks is a null pointer!
@expect-count 2 ERROR: MPI_Group_excl: ranks is a null pointer!
@expect-count 2 ERROR: MPI_Group_range_incl: ranges is a null pointer!
@expect-count 2 ERROR: MPI_Group_range_excl: ranges is a null pointer!
@expect-count 2 ERROR: MPI_Group_translate_ranks: ranks1 is a null pointer!
@expect-count 2 ERROR: MPI_Group_translate_ranks: ranks2 is a null pointer!
@expect-count 2 ERROR: MPI_Group_union: newgroup is a null pointer!
@expect-count 2 ERROR: MPI_Comm_group: group is a null pointer!
@expect-count 2 ERROR: MPI_Cart_create: dims is a null pointer!
@expect-count 2 ERROR: MPI_Cart_create: periods is a null pointer!
@expect-count 2 ERROR: MPI_Cart_create: comm_cart is a null pointer!
@expect-count 2 ERROR: MPI_Dims_create: dims is a null pointer!
@expect-count 2 ERROR: MPI_Cart_get: dims is a null pointer!
@expect-count 2 ERROR: MPI_Cart_get: periods is a null pointer!
@expect-count 2 ERROR: MPI_Cart_sub: remain_dims is a null pointer!
@expect-count 2 ERROR: MPI_Cart_sub: newcomm is a null pointer!
@expect-count 2 ERROR: MPI_Graph_create: index is a null pointer!
@expect-count 2 ERROR: MPI_Graph_create: edges is a null pointer!
@expect-count 2 ERROR: MPI_Graph_create: comm_graph is a null pointer!
@expect-count 2 ERROR: MPI_Comm_dup: newcomm is a null pointer!
@expect-count 2 ERROR: MPI_Comm_split: newcomm is a null pointer!
@expect-count 2 ERROR: MPI_Gatherv: recvcounts is a null pointer!
@expect-count 2 ERROR: MPI_Gatherv: displs is a null pointer!
@expect-count 2 ERROR: MPI_Scatterv: sendcounts is a null pointer!
@expect-count 2 ERROR: MPI_Allgatherv: recvcounts is a null pointer!
@expect-count 2 ERROR: MPI_Alltoallv: rdispls is a null pointer!
@expect-count 2 ERROR: MPI_Reduce_scatter: recvcounts is a null pointer!
@expect-count 2 ERROR: MPI_Waitall: array_of_requests is a null pointer!
@expect-count 2 ERROR: MPI_Testany: array_of_requests is a null pointer!
@expect-count 2 ERROR: MPI_Startall: array_of_requests is a null pointer!
@expect-count 2 ERROR: MPI_Wait: request is a null pointer!
@expect-count 2 ERROR: MPI_Isend: request is a null pointer!
@expect-count 2 ERROR: MPI_Op_create: op is a null pointer!
@expect-count 2 ERROR: MPI_Keyval_create: keyval is a null pointer!
@expect-count 68 Error from rank
@reject Warning from rank
@reject No entries in dims
@reject New topology
@stdout rank 0: 34 of 34 calls returned an error, 6 of 6 kept from the library returned MPI_ERR_ARG
@stdout rank 1: 34 of 34 calls returned an error, 6 of 6 kept from the library returned MPI_ERR_ARG
@expect-count 1 End of Logfile
@case table_silent
@env TEPLAX_DEBUG_MODE=-1
@reject Error from rank
@stdout rank 0: 34 of 34 calls returned an error, 6 of 6 kept from the library returned MPI_ERR_ARG
@stdout rank 1: 34 of 34 calls returned an error, 6 of 6 kept from the library returned MPI_ERR_ARG
*/
#include <stdio.h>

#include "teplax.h"

static void no_op(void* in, void* inout, int* len, MPI_Datatype* type) {
    (void)in, (void)inout, (void)len, (void)type;
}

int main(int argc, char** argv) {
    int rank, i, n = 0, failed = 0, kept = 0, refused = 0, rc[40], keptFromLibrary[40];
    int one[2] = {0, 1}, dims[1] = {2}, periods[1] = {0}, coords[1], out[4], buf[4] = {1, 2, 3, 4}, flag, index;
    int graphIndex[2] = {1, 2}, graphEdges[2] = {1, 0};
    MPI_Group world, made;
    MPI_Comm cart, made_comm;
    MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Errhandler_set(MPI_COMM_SELF, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_SELF, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Comm_group(MPI_COMM_WORLD, &world);
    MPI_Cart_create(MPI_COMM_WORLD, 1, dims, periods, 0, &cart);
    MPI_Errhandler_set(cart, MPI_ERRORS_RETURN);

#define ROW(call) (keptFromLibrary[n] = 0, rc[n++] = (call))
#define KEPT(call) (keptFromLibrary[n] = 1, rc[n++] = (call))
    ROW(MPI_Group_incl(world, 1, NULL, &made));
    ROW(MPI_Group_excl(world, 1, NULL, &made));
    KEPT(MPI_Group_range_incl(world, 1, NULL, &made));
    KEPT(MPI_Group_range_excl(world, 1, NULL, &made));
    ROW(MPI_Group_translate_ranks(world, 1, NULL, world, out));
    ROW(MPI_Group_translate_ranks(world, 1, one, world, NULL));
    ROW(MPI_Group_union(world, world, NULL));
    ROW(MPI_Comm_group(MPI_COMM_WORLD, NULL));

    ROW(MPI_Cart_create(MPI_COMM_WORLD, 1, NULL, periods, 0, &made_comm));
    ROW(MPI_Cart_create(MPI_COMM_WORLD, 1, dims, NULL, 0, &made_comm));
    ROW(MPI_Cart_create(MPI_COMM_WORLD, 1, dims, periods, 0, NULL));
    ROW(MPI_Dims_create(4, 2, NULL));
    ROW(MPI_Cart_get(cart, 1, NULL, periods, coords));
    ROW(MPI_Cart_get(cart, 1, dims, NULL, coords));
    KEPT(MPI_Cart_sub(cart, NULL, &made_comm));
    KEPT(MPI_Cart_sub(cart, periods, NULL));
    ROW(MPI_Graph_create(MPI_COMM_WORLD, 2, NULL, graphEdges, 0, &made_comm));
    ROW(MPI_Graph_create(MPI_COMM_WORLD, 2, graphIndex, NULL, 0, &made_comm));
    KEPT(MPI_Graph_create(MPI_COMM_WORLD, 2, graphIndex, graphEdges, 0, NULL));
    ROW(MPI_Comm_dup(MPI_COMM_WORLD, NULL));
    ROW(MPI_Comm_split(MPI_COMM_WORLD, 0, 0, NULL));

    ROW(MPI_Gatherv(buf, 1, MPI_INT, out, NULL, one, MPI_INT, 0, MPI_COMM_SELF));
    ROW(MPI_Gatherv(buf, 1, MPI_INT, out, one + 1, NULL, MPI_INT, 0, MPI_COMM_SELF));
    ROW(MPI_Scatterv(buf, NULL, one, MPI_INT, out, 1, MPI_INT, 0, MPI_COMM_SELF));
    KEPT(MPI_Allgatherv(buf, 1, MPI_INT, out, NULL, one, MPI_INT, MPI_COMM_SELF));
    ROW(MPI_Alltoallv(buf, one + 1, one, MPI_INT, out, one + 1, NULL, MPI_INT, MPI_COMM_SELF));
    ROW(MPI_Reduce_scatter(buf, out, NULL, MPI_INT, MPI_SUM, MPI_COMM_SELF));

    ROW(MPI_Waitall(2, NULL, MPI_STATUSES_IGNORE));
    ROW(MPI_Testany(2, NULL, &index, &flag, MPI_STATUS_IGNORE));
    ROW(MPI_Startall(2, NULL));
    ROW(MPI_Wait(NULL, MPI_STATUS_IGNORE));
    ROW(MPI_Isend(buf, 1, MPI_INT, rank, 0, MPI_COMM_WORLD, NULL));

    ROW(MPI_Op_create(no_op, 1, NULL));
    ROW(MPI_Keyval_create(MPI_NULL_COPY_FN, MPI_NULL_DELETE_FN, NULL, NULL));

    for (i = 0; i < n; ++i) {
        failed += rc[i] != MPI_SUCCESS;
        kept += keptFromLibrary[i];
        refused += keptFromLibrary[i] && rc[i] == MPI_ERR_ARG;
    }
    printf("rank %d: %d of %d calls returned an error, %d of %d kept from the library returned MPI_ERR_ARG\n", rank,
           failed, n, refused, kept);
    fflush(stdout);
    MPI_Comm_free(&cart);
    MPI_Group_free(&world);
    MPI_Finalize();
    return 0;
}
