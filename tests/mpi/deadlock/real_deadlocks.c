/* Real deadlocks are reported exactly once, with the last calls of every
 * process.
@exit timeout
@seconds 6
@stderr-count 1 WARNING: all clients are pending! (Details see the LogFile)
@expect-count 1 Error global message with  Text: WARNING: all clients are pending!
@case ring_of_receives
@np 4
@args ring
@expect Last calls (max. 10) on node 2:
@expect MPI_Recv(*buf, count = 1, datatype = MPI_INT, source = 1, tag = 0, comm = MPI_COMM_WORLD, *status)
@expect ring.c line: 40
@case ring_of_receives_by_messages
@np 4
@args ring
@env OMPI_MCA_osc=^sm
@expect ring.c line: 40
@case receive_from_a_finished_process
@np 3
@args finished
@expect MPI_Recv(*buf, count = 1, datatype = MPI_INT, source = 1, tag = 9, comm = MPI_COMM_WORLD, *status)
@expect finished.c line: 44
@expect MPI_Finalize()
@case receive_after_long_checker_work
@np 3
@args long_waitall
@env TEPLAX_MAX_TIMEOUT_DEADLOCK=15000
@expect MPI_Waitall(count = 2000000, *array_of_requests, *array_of_statuses)
@expect MPI_Recv(*buf, count = 1, datatype = MPI_INT, source = 1, tag = 8, comm = MPI_COMM_WORLD, *status)
@case reduction_with_a_user_operator
@np 3
@args user_operator
@expect op = non-predefined operator
@expect MPI_Recv(*buf, count = 1, datatype = MPI_INT, source = 0, tag = 5, comm = MPI_COMM_WORLD, *status)
@case reduction_with_a_user_operator_by_messages
@np 3
@args user_operator
@env OMPI_MCA_osc=^sm
@expect op = non-predefined operator
@case duplicate_after_its_copy_function
@np 3
@args copy_function
@expect MPI_Comm_dup(comm = MPI_COMM_WORLD, *newcomm)
@expect MPI_Recv(*buf, count = 1, datatype = MPI_INT, source = 0, tag = 6, comm = MPI_COMM_WORLD, *status)
@case duplicate_after_its_copy_function_by_messages
@np 3
@args copy_function
@env OMPI_MCA_osc=^sm
@expect MPI_Comm_dup(comm = MPI_COMM_WORLD, *newcomm)
@case receive_inside_an_error_handler
@np 3
@args handler_receives
@expect MPI_Recv(*buf, count = 1, datatype = MPI_INT, source = 1, tag = 0, comm = MPI_COMM_WORLD, *status)
@expect MPI_Recv(*buf, count = 1, datatype = MPI_INT, source = 0, tag = 7, comm = MPI_COMM_WORLD, *status)
@case receive_inside_an_error_handler_by_messages
@np 3
@args handler_receives
@env OMPI_MCA_osc=^sm
@expect MPI_Recv(*buf, count = 1, datatype = MPI_INT, source = 0, tag = 7, comm = MPI_COMM_WORLD, *status)
*/
#include <stdlib.h>
#include <string.h>

#include "teplax.h"

static int ran = 0;

static void sum(void* in, void* inout, int* len, MPI_Datatype* type) {
    (void)type;
    ++ran;
    for (int i = 0; i < *len; ++i) ((int*)inout)[i] += ((int*)in)[i];
}

static int copy(MPI_Comm comm, int keyval, void* extra, void* in, void* out, int* flag) {
    (void)comm, (void)keyval, (void)extra;
    ++ran;
    *(void**)out = in;
    *flag = 1;
    return MPI_SUCCESS;
}

/* A handler that waits for a message that never comes. */
static void receiving_handler(MPI_Comm* comm, int* code, ...) {
    int y = 0;
    (void)code;
    MPI_Recv(&y, 1, MPI_INT, 1, 7, *comm, MPI_STATUS_IGNORE);
}

int main(int argc, char** argv) {
    int rank = -1, size = 0, x = 0;
    const char* scenario = argc > 1 ? argv[1] : "";
    MPI_Status status;
    MPI_Init(&argc, &argv);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Comm_size(MPI_COMM_WORLD, &size);
    if (strcmp(scenario, "ring") == 0) {
        /* Everybody receives from the left first. */
        MPI_SOURCEINFO_Recv(&x, 1, MPI_INT, (rank + size - 1) % size, 0, MPI_COMM_WORLD, &status, 40, "ring.c");
        MPI_Send(&x, 1, MPI_INT, (rank + 1) % size, 0, MPI_COMM_WORLD);
    } else if (strcmp(scenario, "finished") == 0) {
        /* Rank 0 waits for a message that rank 1 never sends. */
        if (rank == 0) MPI_SOURCEINFO_Recv(&x, 1, MPI_INT, 1, 9, MPI_COMM_WORLD, &status, 44, "finished.c");
    } else if (strcmp(scenario, "long_waitall") == 0) {
        /* Both wait for each other after a wait whose checker work takes
         * longer than the timeout. */
        const int n = 2000000;
        int i;
        MPI_Request* requests = malloc(sizeof *requests * n);
        for (i = 0; i < n; ++i) requests[i] = MPI_REQUEST_NULL;
        MPI_Waitall(n, requests, MPI_STATUSES_IGNORE);
        free(requests);
        MPI_Recv(&x, 1, MPI_INT, 1 - rank, 8, MPI_COMM_WORLD, &status);
    } else if (strcmp(scenario, "user_operator") == 0) {
        /* The operator has run inside earlier reductions; then rank 0
         * reduces while rank 1 waits for a message from it. */
        int one = 1, total = 0, i;
        MPI_Op op;
        MPI_Op_create(sum, 1, &op);
        for (i = 0; i < 3; ++i) MPI_Allreduce(&one, &total, 1, MPI_INT, op, MPI_COMM_WORLD);
        if (rank == 0)
            MPI_Allreduce(&one, &total, 1, MPI_INT, op, MPI_COMM_WORLD);
        else
            MPI_Recv(&x, 1, MPI_INT, 0, 5, MPI_COMM_WORLD, &status);
    } else if (strcmp(scenario, "copy_function") == 0) {
        /* Rank 0's copy function returns inside MPI_Comm_dup, which then
         * waits for rank 1, which waits for a message from rank 0. */
        int keyval;
        MPI_Comm dup;
        MPI_Keyval_create(copy, MPI_NULL_DELETE_FN, &keyval, NULL);
        if (rank == 0) {
            MPI_Attr_put(MPI_COMM_WORLD, keyval, &x);
            MPI_Comm_dup(MPI_COMM_WORLD, &dup);
        } else {
            MPI_Recv(&x, 1, MPI_INT, 0, 6, MPI_COMM_WORLD, &status);
        }
    } else if (strcmp(scenario, "handler_receives") == 0) {
        /* Rank 0's receive is truncated and its error handler waits in a
         * receive of its own; rank 1 waits for a message from rank 0. */
        int four[4] = {1, 2, 3, 4};
        MPI_Errhandler handler;
        MPI_Comm_create_errhandler(receiving_handler, &handler);
        MPI_Comm_set_errhandler(MPI_COMM_WORLD, handler);
        if (rank == 0) {
            MPI_Recv(four, 1, MPI_INT, 1, 0, MPI_COMM_WORLD, &status);
        } else {
            MPI_Send(four, 4, MPI_INT, 0, 0, MPI_COMM_WORLD);
            MPI_Recv(&x, 1, MPI_INT, 0, 7, MPI_COMM_WORLD, &status);
        }
    }
    MPI_Finalize();
    return 0;
}
