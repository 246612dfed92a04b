/* An error handler set on MPI_COMM_WORLD through one call alone, the MPI-3
 * MPI_Comm_set_errhandler or the checked MPI_Errhandler_set, reaches both
 * worlds: a bad checked call on MPI_COMM_NULL (an error the library raises
 * on its own world) and one to a rank out of range (raised on the
 * application world) return their error codes, the checker reports them,
 * and the program goes on to MPI_Finalize.  A handler of the application's
 * own runs during the checked call and sees the application world; freed
 * once the world no longer holds it, it is not left over.
@np 5
@exit 0
@stdout null communicator returned an error
@stdout rank out of range returned an error
@stdout finalized
@expect-count 4 ERROR: MPI_Send: Communicator is MPI_COMM_NULL!
@expect-count 4 ERROR: MPI_Send: Rank is out of communicator: rank = 4, size of communicator = 4
@expect-count 8 Error from rank
@reject all clients are pending
@expect-count 1 End of Logfile
@case comm_set_errhandler
@args mpi3
@case errhandler_set
@args mpi1
@case own_handler
@args own
@stdout own handler ran 2 times and saw 4 processes
@reject errorhandlers left
@reject Warning from rank
*/
#include <stdio.h>
#include <string.h>

#include "teplax.h"

static int calls = 0, seen = -1;

static void count_errors(MPI_Comm* comm, int* code, ...) {
    (void)comm, (void)code;
    ++calls;
    MPI_Comm_size(MPI_COMM_WORLD, &seen);
}

int main(int argc, char** argv) {
    int rank, size, x = 1, failures = 0;
    MPI_Errhandler own = MPI_ERRHANDLER_NULL;
    MPI_Init(&argc, &argv);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Comm_size(MPI_COMM_WORLD, &size);
    if (strcmp(argv[1], "mpi3") == 0) MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    if (strcmp(argv[1], "mpi1") == 0) MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    if (strcmp(argv[1], "own") == 0) {
        MPI_Comm_create_errhandler(count_errors, &own);
        MPI_Comm_set_errhandler(MPI_COMM_WORLD, own);
    }

    if (MPI_Send(&x, 1, MPI_INT, 0, 0, MPI_COMM_NULL) != MPI_SUCCESS) {
        if (rank == 0) printf("null communicator returned an error\n");
    } else {
        ++failures;
    }
    if (MPI_Send(&x, 1, MPI_INT, size, 0, MPI_COMM_WORLD) != MPI_SUCCESS) {
        if (rank == 0) printf("rank out of range returned an error\n");
    } else {
        ++failures;
    }
    if (own != MPI_ERRHANDLER_NULL) {
        if (rank == 0) printf("own handler ran %d times and saw %d processes\n", calls, seen);
        if (calls != 2 || seen != size) ++failures;
        MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_ARE_FATAL);
        MPI_Errhandler_free(&own);
    }
    MPI_Barrier(MPI_COMM_WORLD);
    MPI_Finalize();
    if (rank == 0) printf("finalized\n");
    fflush(stdout);
    return failures;
}
