/* A communicator freed where the checker cannot see it stays in its
 * registry: MPI_Comm_disconnect (which it does not intercept) or
 * MPI_Comm_free while checking is switched off.  MPI_Finalize must not
 * probe the freed handle for pending messages, and must still probe the
 * live ones: rank 1 leaves rank 0 a message that is never received.
@np 3
@exit 0
@stdout finalized
@expect-count 1 Warning from rank 0(Thread: 0) with  Text: WARNING: MPI_Finalize: There are still pending messages!
@expect-count 1 End of Logfile
@reject all clients are pending
@case free_unchecked
@args free
@case disconnect
@args disconnect
@case both_with_histories
@args both
*/
#include <stdio.h>
#include <string.h>

#include "teplax.h"

#define HERE __LINE__, (char*)"unseen_free.c"

int main(int argc, char** argv) {
    int rank = -1, value = 7;
    MPI_Comm freed, disconnected;
    const char* how = argc > 1 ? argv[1] : "";
    if (!strcmp(how, "both"))
        MPI_SOURCEINFO_Init(&argc, &argv, HERE);
    else
        MPI_Init(&argc, &argv);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Comm_dup(MPI_COMM_WORLD, &freed);
    MPI_Comm_dup(MPI_COMM_WORLD, &disconnected);
    if (!strcmp(how, "free") || !strcmp(how, "both")) {
        teplax_set_state(1);
        MPI_Comm_free(&freed);
        teplax_set_state(0);
    }
    if (!strcmp(how, "disconnect") || !strcmp(how, "both")) MPI_Comm_disconnect(&disconnected);
    if (rank == 1) MPI_Send(&value, 1, MPI_INT, 0, 3, MPI_COMM_WORLD);
    MPI_Barrier(MPI_COMM_WORLD);
    MPI_Finalize();
    printf("finalized on rank %d\n", rank);
    return 0;
}
