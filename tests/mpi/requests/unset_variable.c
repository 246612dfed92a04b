/* A request variable that no call ever set, passed to a wait, test, start,
 * cancel or free: every call of the run that makes requests was followed,
 * so the value is no request at all.  Each call is an Error (90) and, since
 * this library would follow the value as a pointer and crash, returns
 * MPI_ERR_REQUEST through the error handler of MPI_COMM_WORLD in place of
 * the real call; the program counts both and goes on to a clean end.  With
 * TEPLAX_DEBUG_MODE=-1 nothing is reported, and the calls are refused all
 * the same.  "zero": on both ranks, the commonest unset value, 0 (a
 * static variable, a calloc'd array, a zeroed struct), which the library
 * answers for a Fortran handle it does not hold: refused the same way.
 * "fortran": a request that the library made for its Fortran interface
 * (here through its PMPI_ entries, as the Fortran bindings do) and that C
 * code takes over with MPI_Request_f2c is waited for without a finding.
@np 3
@exit 0
@case all
@stdout refused 9 times, handler called 9 times
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Wait: Request 0 does not exist, is not / no more valid! 
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Waitall: Request 1 does not exist, is not / no more valid! 
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Waitany: Request 0 does not exist, is not / no more valid! 
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Test: Request 0 does not exist, is not / no more valid! 
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Testsome: Request 1 does not exist, is not / no more valid! 
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Start: Request 0 does not exist, is not / no more valid! 
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Startall: Request 0 does not exist, is not / no more valid! 
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Cancel: Request 0 does not exist, is not / no more valid! 
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Request_free: Request does not exist, is not / no more valid! 
@expect-count 9 Error from rank
@reject Warning from rank
@case silent
@env TEPLAX_DEBUG_MODE=-1
@stdout refused 9 times, handler called 9 times
@reject Error from rank
@reject Warning from rank
@case zero
@args zero
@stdout rank 0: refused 5 times, handler called 5 times
@stdout rank 1: refused 5 times, handler called 5 times
@expect-count 2 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Wait: Request 0 does not exist, is not / no more valid! 
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Test: Request 0 does not exist, is not / no more valid! 
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Start: Request 0 does not exist, is not / no more valid! 
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Waitall: Request 1 does not exist, is not / no more valid! 
@expect-count 5 Error from rank 0
@expect-count 5 Error from rank 1
@reject Warning from rank
@case fortran
@args fortran
@no-findings
@reject Requests!
@stdout received 7, handler called 0 times
*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "teplax.h"

static int handled = 0;
static MPI_Request never_set;
struct exchange {
    int tag;
    MPI_Request request;
};

static void count_errors(MPI_Comm* comm, int* code, ...) {
    (void)comm;
    (void)code;
    ++handled;
}

int main(int argc, char** argv) {
    int rank = -1, refused = 0, flag = 0, index = 0, outcount = 0, indices[2], i, rc[9];
    MPI_Request unset, pair[2];
    MPI_Errhandler counting;
    MPI_Init(&argc, &argv);
    MPI_Comm_create_errhandler(count_errors, &counting);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, counting);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    if (argc > 1 && strcmp(argv[1], "fortran") == 0) {
        int y = 0, x = 7;
        MPI_Request made, taken;
        PMPI_Irecv(&y, 1, MPI_INT, 0, 9, MPI_COMM_SELF, &made);
        taken = MPI_Request_f2c(PMPI_Request_c2f(made));
        MPI_Send(&x, 1, MPI_INT, 0, 9, MPI_COMM_SELF);
        MPI_Wait(&taken, MPI_STATUS_IGNORE);
        if (rank == 0) printf("received %d, handler called %d times\n", y, handled);
    } else if (argc > 1 && strcmp(argv[1], "zero") == 0) {
        MPI_Request* heap = calloc(2, sizeof *heap);
        struct exchange zeroed;
        memset(&zeroed, 0, sizeof zeroed);
        heap[0] = MPI_REQUEST_NULL;
        rc[0] = MPI_Wait(&never_set, MPI_STATUS_IGNORE);
        rc[1] = MPI_Test(&heap[1], &flag, MPI_STATUS_IGNORE);
        rc[2] = MPI_Start(&zeroed.request);
        rc[3] = MPI_Waitall(2, heap, MPI_STATUSES_IGNORE);
        rc[4] = MPI_Wait(&zeroed.request, MPI_STATUS_IGNORE);
        for (i = 0; i < 5; ++i) refused += rc[i] == MPI_ERR_REQUEST;
        printf("rank %d: refused %d times, handler called %d times\n", rank, refused, handled);
        free(heap);
    } else if (rank == 0) {
        /* What an uninitialised variable may hold. */
        memset(&unset, 0x5a, sizeof unset);
        pair[0] = MPI_REQUEST_NULL;
        pair[1] = unset;
        rc[0] = MPI_Wait(&unset, MPI_STATUS_IGNORE);
        rc[1] = MPI_Waitall(2, pair, MPI_STATUSES_IGNORE);
        rc[2] = MPI_Waitany(1, &unset, &index, MPI_STATUS_IGNORE);
        rc[3] = MPI_Test(&unset, &flag, MPI_STATUS_IGNORE);
        rc[4] = MPI_Testsome(2, pair, &outcount, indices, MPI_STATUSES_IGNORE);
        rc[5] = MPI_Start(&unset);
        rc[6] = MPI_Startall(1, &unset);
        rc[7] = MPI_Cancel(&unset);
        rc[8] = MPI_Request_free(&unset);
        for (i = 0; i < 9; ++i) refused += rc[i] == MPI_ERR_REQUEST;
        printf("refused %d times, handler called %d times\n", refused, handled);
    }
    MPI_Barrier(MPI_COMM_WORLD);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_ARE_FATAL);
    MPI_Errhandler_free(&counting);
    MPI_Finalize();
    return 0;
}
