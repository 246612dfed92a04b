/* User-defined reduction operators: created, used and freed under check,
 * one scenario per case (the program's argument), 3 clients.
@np 4
@exit 0
@case create_use_free
@args lifecycle
@stdout sum ok
@reject Error from
@reject Warning from
@reject Text: NOTE: MPI_
@case double_free
@args double_free
@expect-count 3 ERROR: MPI_Op_free: Operation to free doesn't exist (or is already freed)!
@expect-count 3 Error from rank
@case freed_copy_not_valid
@args freed_copy
@expect-count 3 ERROR: MPI_Op_free: Operation to free doesn't exist (or is already freed)!
@case free_op_null
@args free_null
@expect-count 3 ERROR: MPI_Op_free: Operation to free doesn't exist (or is already freed)!
@case free_op_null_below_gate
@args free_null
@env TEPLAX_DEBUG_MODE=-1
@reject ERROR: MPI_Op_free
@case free_predefined
@args free_predefined
@expect-count 3 ERROR: MPI_Op_free: Predefined operation must not be freed!
@expect-count 3 Error from rank
@stdout still summed 3
@case pair_types_in_loc_reductions
@args loc
@stdout maxloc 2 at 2
@reject reduction functions
@reject Error from
@case pair_type_in_sum_is_a_warning
@args pair_sum
@expect-count 3 WARNING: MPI_Allreduce: Datatype is for reduction functions (C)!
*/
#include <stdio.h>
#include <string.h>

#include "teplax.h"

static int rank, size;

static void int_sum(void* in, void* inout, int* len, MPI_Datatype* type) {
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
    int one = 1, sum = 0;
    MPI_Op op;

    if (!strcmp(what, "lifecycle")) {
        int counts[3] = {1, 1, 1}, part = 0;
        MPI_Op_create(int_sum, 1, &op);
        MPI_Reduce(&one, &sum, 1, MPI_INT, op, 0, MPI_COMM_WORLD);
        MPI_Allreduce(&one, &sum, 1, MPI_INT, op, MPI_COMM_WORLD);
        MPI_Scan(&one, &part, 1, MPI_INT, op, MPI_COMM_WORLD);
        int all[3] = {1, 1, 1};
        MPI_Reduce_scatter(all, &part, counts, MPI_INT, op, MPI_COMM_WORLD);
        MPI_Op_free(&op);
        if (rank == 0 && sum == size && op == MPI_OP_NULL) printf("sum ok\n");
    } else if (!strcmp(what, "double_free")) {
        MPI_Op_create(int_sum, 1, &op);
        MPI_Op_free(&op);
        MPI_Op_free(&op); /* now MPI_OP_NULL: the real call fails cleanly */
    } else if (!strcmp(what, "freed_copy")) {
        /* A copy of a freed handle is no operator any more.  The real call
         * gets the stale handle; the finding is the point. */
        MPI_Op copy;
        MPI_Op_create(int_sum, 1, &op);
        copy = op;
        MPI_Op_free(&op);
        MPI_Op_free(&copy);
    } else if (!strcmp(what, "free_null")) {
        op = MPI_OP_NULL;
        MPI_Op_free(&op);
    } else if (!strcmp(what, "free_predefined")) {
        op = MPI_SUM;
        MPI_Op_free(&op);
        MPI_Allreduce(&one, &sum, 1, MPI_INT, MPI_SUM, MPI_COMM_WORLD);
        if (rank == 0) printf("still summed %d\n", sum);
    } else if (!strcmp(what, "loc")) {
        struct { int value, index; } in = {rank, rank}, out = {0, 0};
        MPI_Allreduce(&in, &out, 1, MPI_2INT, MPI_MAXLOC, MPI_COMM_WORLD);
        MPI_Reduce(&in, &out, 1, MPI_2INT, MPI_MINLOC, 0, MPI_COMM_WORLD);
        MPI_Scan(&in, &out, 1, MPI_2INT, MPI_MAXLOC, MPI_COMM_WORLD);
        MPI_Allreduce(&in, &out, 1, MPI_2INT, MPI_MAXLOC, MPI_COMM_WORLD);
        if (rank == 0) printf("maxloc %d at %d\n", out.value, out.index);
    } else if (!strcmp(what, "pair_sum")) {
        struct { int value, index; } in = {rank, rank}, out = {0, 0};
        MPI_Allreduce(&in, &out, 1, MPI_2INT, MPI_SUM, MPI_COMM_WORLD);
    } else {
        printf("unknown scenario %s\n", what);
    }
    MPI_Finalize();
    return 0;
}
