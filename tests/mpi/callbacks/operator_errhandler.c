/* Types that a reduction operator and an error handler make and free, 2
 * clients: the operator, run by the library inside MPI_Allreduce, builds a
 * type that the program then sends with and frees, and frees a type that
 * the program built; the error handler, run inside a passed-through
 * MPI_Comm_call_errhandler, does the same.  Nothing is judged wrong and
 * nothing is left.
@np 3
@exit 0
@no-findings
@expect-count 1 End of Logfile
@reject all clients are pending
@case reduction_operator
@args operator
@stdout rank 0: sent with the operator's type
@stdout rank 1: sent with the operator's type
@case error_handler
@args errhandler
@stdout rank 0: sent with the error handler's type
@stdout rank 1: sent with the error handler's type
@case both_full_histories
@args operator errhandler sourceinfo
@stdout rank 1: sent with the operator's type
@stdout rank 1: sent with the error handler's type
*/
#include <stdio.h>
#include <string.h>

#include "teplax.h"

static int rank, sourceinfo = 0;

static int given_as(int argc, char** argv, const char* word) {
    for (int i = 1; i < argc; ++i)
        if (!strcmp(argv[i], word)) return 1;
    return 0;
}
/* What a callback makes for the program, and what it frees of the
 * program's. */
static MPI_Datatype made = MPI_DATATYPE_NULL, given = MPI_DATATYPE_NULL;
static int ran = 0;

static void trade_types(void) {
    if (ran++) return;
    MPI_Type_contiguous(2, MPI_INT, &made);
    MPI_Type_commit(&made);
    MPI_Type_free(&given);
}

static void sum(void* in, void* inout, int* len, MPI_Datatype* type) {
    (void)type;
    for (int i = 0; i < *len; ++i) ((int*)inout)[i] += ((int*)in)[i];
    trade_types();
}

static void handler(MPI_Comm* comm, int* code, ...) {
    (void)comm, (void)code;
    trade_types();
}

/* The program's type for the callback to free; with full histories only
 * located handles are counted as left. */
static void give(void) {
    ran = 0;
    if (sourceinfo)
        MPI_SOURCEINFO_Type_vector(2, 1, 2, MPI_INT, &given, __LINE__, __FILE__);
    else
        MPI_Type_vector(2, 1, 2, MPI_INT, &given);
    MPI_Type_commit(&given);
}

static int send_made(const char* by) {
    int x[2] = {rank, rank}, y[2] = {-1, -1};
    MPI_Status status;
    int ok = ran && MPI_Sendrecv(x, 1, made, 1 - rank, 0, y, 1, made, 1 - rank, 0, MPI_COMM_WORLD, &status) ==
                        MPI_SUCCESS &&
             y[1] == 1 - rank;
    if (ok) printf("rank %d: sent with the %s type\n", rank, by);
    MPI_Type_free(&made);
    return ok;
}

int main(int argc, char** argv) {
    int one = 1, total = 0;
    MPI_Op op;
    MPI_Comm comm;
    MPI_Errhandler errhandler;
    const int by_operator = given_as(argc, argv, "operator"), by_handler = given_as(argc, argv, "errhandler");
    sourceinfo = given_as(argc, argv, "sourceinfo");
    if (sourceinfo)
        MPI_SOURCEINFO_Init(&argc, &argv, __LINE__, __FILE__);
    else
        MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);

    if (by_operator) {
        give();
        MPI_Op_create(sum, 1, &op);
        MPI_Allreduce(&one, &total, 1, MPI_INT, op, MPI_COMM_WORLD);
        MPI_Op_free(&op);
        if (total == 2) send_made("operator's");
    }
    if (by_handler) {
        give();
        MPI_Comm_dup(MPI_COMM_WORLD, &comm);
        MPI_Comm_create_errhandler(handler, &errhandler);
        MPI_Comm_set_errhandler(comm, errhandler);
        MPI_Errhandler_free(&errhandler);
        MPI_Comm_call_errhandler(comm, MPI_ERR_OTHER);
        send_made("error handler's");
        MPI_Comm_free(&comm);
    }
    MPI_Finalize();
    return 0;
}
