/* An Error from a client is written before the client goes on: right after
 * its erroneous call each of twelve clients reads the log and finds its own
 * error there.
@np 13
@exit 0
@expect-count 12 Text: ERROR: MPI_Send: Send count = -1 less than 0 !
@stdout rank 0: error already in the log
@stdout rank 1: error already in the log
@stdout rank 2: error already in the log
@stdout rank 3: error already in the log
@stdout rank 4: error already in the log
@stdout rank 5: error already in the log
@stdout rank 6: error already in the log
@stdout rank 7: error already in the log
@stdout rank 8: error already in the log
@stdout rank 9: error already in the log
@stdout rank 10: error already in the log
@stdout rank 11: error already in the log
@reject all clients are pending
@expect-count 1 End of Logfile
*/
#include <stdio.h>
#include <string.h>

#include "teplax.h"

/* Whether the log holds the error of this rank. */
static int logged(int rank) {
    char wanted[128], line[4096];
    int found = 0;
    FILE* log = fopen("TeplaxLog.txt", "r");
    if (!log) return 0;
    snprintf(wanted, sizeof wanted, "Error from rank %d(Thread: 0) with  Text: ERROR: MPI_Send: Send count", rank);
    while (!found && fgets(line, sizeof line, log)) found = strstr(line, wanted) != NULL;
    fclose(log);
    return found;
}

int main(int argc, char** argv) {
    int rank = -1, value = 0;
    MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Send(&value, -1, MPI_INT, MPI_PROC_NULL, 1, MPI_COMM_WORLD);
    printf("rank %d: error %s\n", rank, logged(rank) ? "already in the log" : "NOT in the log");
    fflush(stdout);
    MPI_Finalize();
    return 0;
}
