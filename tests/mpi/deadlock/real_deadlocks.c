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
*/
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
    }
    MPI_Finalize();
    return 0;
}
