/* A persistent send that is still active, started again: rank 0 starts it
 * twice before its wait, then names it twice in one MPI_Startall, then
 * starts it once more and waits; rank 1 receives the two messages that a
 * correct program sends.  Each start of the active request is an Error and
 * is refused (MPI_ERR_REQUEST, from the error handler of MPI_COMM_WORLD):
 * nothing is started twice, so no message is left over at MPI_Finalize and
 * the MPI_Startall does not leave the job hanging.  With TEPLAX_DEBUG_MODE=-1
 * nothing is reported, and the starts are refused all the same.
@np 3
@seconds 20
@exit 0
@stdout second start: MPI_ERR_REQUEST, Startall: MPI_ERR_REQUEST, received 2
@reject pending messages
@reject Error from rank 1
@reject Warning from rank
@case all
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Start: Request 0 is persistent request, but still active! 
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Startall: Request 1 is persistent request, but still active! 
@expect-count 2 Error from rank 0
@case silent
@env TEPLAX_DEBUG_MODE=-1
@reject Error from rank
*/
#include <stdio.h>

#include "teplax.h"

static const char* nameOf(int rc) {
    if (rc == MPI_ERR_REQUEST) return "MPI_ERR_REQUEST";
    return rc == MPI_SUCCESS ? "MPI_SUCCESS" : "another code";
}

int main(int argc, char** argv) {
    int rank = -1, x = 7, y = 0, received = 0, i;
    MPI_Request p, pair[2];
    MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    if (rank == 0) {
        int again, twice;
        MPI_Send_init(&x, 1, MPI_INT, 1, 1, MPI_COMM_WORLD, &p);
        MPI_Start(&p);
        again = MPI_Start(&p);
        MPI_Wait(&p, MPI_STATUS_IGNORE);
        pair[0] = pair[1] = p;
        twice = MPI_Startall(2, pair);
        MPI_Waitall(2, pair, MPI_STATUSES_IGNORE);
        MPI_Start(&p);
        MPI_Wait(&p, MPI_STATUS_IGNORE);
        MPI_Request_free(&p);
        MPI_Recv(&received, 1, MPI_INT, 1, 2, MPI_COMM_WORLD, MPI_STATUS_IGNORE);
        printf("second start: %s, Startall: %s, received %d\n", nameOf(again), nameOf(twice), received);
    } else if (rank == 1) {
        for (i = 0; i < 2; ++i) {
            MPI_Recv(&y, 1, MPI_INT, 0, 1, MPI_COMM_WORLD, MPI_STATUS_IGNORE);
            received += y == 7;
        }
        MPI_Send(&received, 1, MPI_INT, 0, 2, MPI_COMM_WORLD);
    }
    MPI_Barrier(MPI_COMM_WORLD);
    MPI_Finalize();
    return 0;
}
