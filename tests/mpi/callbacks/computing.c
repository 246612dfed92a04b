/* Callbacks that compute for longer than the deadlock timeout inside a
 * call that can block, 2 clients: while a callback of the application
 * runs, its process computes and is not blocked, so none of these correct
 * programs draws the deadlock report.  Each callback computes 3 s (the
 * timeout is 1 s) on rank 0 only, while rank 1 waits.  The cases
 * "..._by_messages" run without the memory window shared with the server
 * (OMPI_MCA_osc=^sm), so that the process tells it by messages, as from
 * another node.
@np 3
@exit 0
@seconds 40
@no-findings
@reject all clients are pending
@stdout rank 0: the callback ran
@case user_operator_in_allreduce
@args operator
@case user_operator_in_allreduce_by_messages
@args operator
@env OMPI_MCA_osc=^sm
@case copy_function_in_comm_dup
@args copy
@case comm_copy_attr_function_in_comm_dup
@args comm_copy
@case error_handler_after_truncated_receive
@args errhandler
@case error_handler_after_truncated_receive_by_messages
@args errhandler
@env OMPI_MCA_osc=^sm
@case comm_error_handler_after_truncated_receive
@args comm_errhandler
@case grequest_query_in_wait
@args grequest
@case grequest_query_in_wait_by_messages
@args grequest
@env OMPI_MCA_osc=^sm
@case win_delete_function_in_win_free
@args win_delete
*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "teplax.h"

static int rank = -1, ran = 0;

/* Three seconds of the application's own work, on rank 0 only. */
static void compute(void) {
    double start = MPI_Wtime(), x = 0;
    ran = 1;
    if (rank != 0) return;
    while (MPI_Wtime() - start < 3.0) x += 1e-9;
    if (x < 0) abort();
}

static void sum(void* in, void* inout, int* len, MPI_Datatype* type) {
    (void)type;
    compute();
    for (int i = 0; i < *len; ++i) ((int*)inout)[i] += ((int*)in)[i];
}

static int copy(MPI_Comm comm, int keyval, void* extra, void* in, void* out, int* flag) {
    (void)comm, (void)keyval, (void)extra;
    compute();
    *(void**)out = in;
    *flag = 1;
    return MPI_SUCCESS;
}

static void handler(MPI_Comm* comm, int* code, ...) {
    (void)comm, (void)code;
    compute();
}

static int query(void* extra, MPI_Status* status) {
    (void)extra;
    compute();
    MPI_Status_set_elements(status, MPI_BYTE, 0);
    MPI_Status_set_cancelled(status, 0);
    status->MPI_SOURCE = MPI_UNDEFINED;
    status->MPI_TAG = MPI_UNDEFINED;
    return MPI_SUCCESS;
}

static int release(void* extra) {
    (void)extra;
    return MPI_SUCCESS;
}

static int cancel(void* extra, int complete) {
    (void)extra, (void)complete;
    return MPI_SUCCESS;
}

static int win_delete(MPI_Win win, int keyval, void* value, void* extra) {
    (void)win, (void)keyval, (void)value, (void)extra;
    compute();
    return MPI_SUCCESS;
}

/* Rank 1 sends four ints where rank 0 takes one: the receive is truncated
 * and the handler of MPI_COMM_WORLD runs inside it. */
static void truncated_receive(MPI_Errhandler errhandler) {
    int x[4] = {1, 2, 3, 4};
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, errhandler);
    if (rank == 0)
        MPI_Recv(x, 1, MPI_INT, 1, 0, MPI_COMM_WORLD, MPI_STATUS_IGNORE);
    else
        MPI_Send(x, 4, MPI_INT, 0, 0, MPI_COMM_WORLD);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Errhandler_free(&errhandler);
}

int main(int argc, char** argv) {
    const char* what = argc > 1 ? argv[1] : "";
    int one = 1, total = 0, keyval = MPI_KEYVAL_INVALID;
    MPI_Comm dup;
    MPI_Op op;
    MPI_Errhandler errhandler;
    MPI_Request request;
    MPI_Win win;
    MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);

    if (!strcmp(what, "operator")) {
        MPI_Op_create(sum, 1, &op);
        MPI_Allreduce(&one, &total, 1, MPI_INT, op, MPI_COMM_WORLD);
        MPI_Op_free(&op);
        ran = ran && total == 2;
    } else if (!strcmp(what, "copy") || !strcmp(what, "comm_copy")) {
        if (!strcmp(what, "copy"))
            MPI_Keyval_create(copy, MPI_NULL_DELETE_FN, &keyval, NULL);
        else
            MPI_Comm_create_keyval(copy, MPI_COMM_NULL_DELETE_FN, &keyval, NULL);
        /* Only rank 0 has the attribute, so only its copy function runs. */
        if (rank == 0) MPI_Attr_put(MPI_COMM_WORLD, keyval, &one);
        MPI_Comm_dup(MPI_COMM_WORLD, &dup);
        MPI_Comm_free(&dup);
        if (rank == 0) MPI_Attr_delete(MPI_COMM_WORLD, keyval);
        MPI_Keyval_free(&keyval);
    } else if (!strcmp(what, "errhandler")) {
        MPI_Errhandler_create(handler, &errhandler);
        truncated_receive(errhandler);
    } else if (!strcmp(what, "comm_errhandler")) {
        MPI_Comm_create_errhandler(handler, &errhandler);
        truncated_receive(errhandler);
    } else if (!strcmp(what, "grequest")) {
        if (rank == 0) {
            MPI_Grequest_start(query, release, cancel, NULL, &request);
            MPI_Grequest_complete(request);
            MPI_Wait(&request, MPI_STATUS_IGNORE);
        }
    } else if (!strcmp(what, "win_delete")) {
        MPI_Win_create_keyval(MPI_WIN_NULL_COPY_FN, win_delete, &keyval, NULL);
        MPI_Win_create(&total, sizeof total, sizeof total, MPI_INFO_NULL, MPI_COMM_WORLD, &win);
        if (rank == 0) MPI_Win_set_attr(win, keyval, &one);
        MPI_Win_free(&win);
        MPI_Win_free_keyval(&keyval);
    }
    /* Rank 1 waits here while rank 0 computes. */
    MPI_Barrier(MPI_COMM_WORLD);
    if (ran) printf("rank %d: the callback ran\n", rank);
    MPI_Finalize();
    return 0;
}
