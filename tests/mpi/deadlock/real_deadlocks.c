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
*/
#include <stdlib.h>
#include <string.h>

#include "teplax.h"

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
    }
    MPI_Finalize();
    return 0;
}
