/* A request lost by an initiation into its variable while it was still
 * active is reported while it can still help, with the initiation's
 * location and the histories: rank 0 posts a receive for tag 1 and then
 * one for tag 2 into the same variable, and waits for the second; rank 1
 * sends tag 1 only and waits for a message from rank 0.  "hang": the
 * possible-deadlock report names the lost receive by its own line, then the
 * receive that wrote over it, and its Error follows.  "ibarrier": the lost
 * request is an MPI_Ibarrier (a call passed through, without a location)
 * that rank 1 never joins: it is listed by its own name.  "abort": rank 0
 * calls MPI_Abort instead of waiting; the Error is in the log before the
 * job ends.  "copied": the first receive was copied into an array and the
 * wait names both: nothing is lost, and the report names no request.
@np 3
@seconds 8
@case hang
@args hang
@exit timeout
@stderr-count 1 WARNING: all clients are pending! (Details see the LogFile)
@expect-count 1 Error global message with  Text: WARNING: all clients are pending!
@regex Requests lost on node 0 \(written over in their variable, never completed\):\n MPI_Irecv at lost_requests.c line: 58, written over by MPI_Irecv at lost_requests.c line: 60\n\n
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Irecv Request is still in use !! 
@regex ERROR: MPI_Irecv Request is still in use !! \n\nArgument: request\n\nInformation for Resource of type MPI_Request:\ncreated at lost_requests.c line: 58\nnot yet freed.\n\nOn Call: MPI_Irecv From: lost_requests.c line: 60\n
@reject Requests lost on node 1
@case ibarrier
@args ibarrier
@exit timeout
@expect-count 1 Error global message with  Text: WARNING: all clients are pending!
@regex Requests lost on node 0 \(written over in their variable, never completed\):\n MPI_Ibarrier at Unknown, written over by MPI_Irecv at lost_requests.c line: 60\n\n
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Irecv Request is still in use !! 
@case abort
@args abort
@exit 3
@env TEPLAX_MAX_TIMEOUT_TWO=300000
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Irecv Request is still in use !! 
@case copied
@args copied
@exit timeout
@expect-count 1 Error global message with  Text: WARNING: all clients are pending!
@reject Requests lost on node
@reject Request is still in use
*/
#include <string.h>

#include "teplax.h"

#define HERE __LINE__, (char*)"lost_requests.c"

int main(int argc, char** argv) {
    int rank = -1, a = 0, b = 0, x = 1;
    MPI_Request r, keep[2];
    const char* scenario = argc > 1 ? argv[1] : "";
    MPI_SOURCEINFO_Init(&argc, &argv, HERE);
    MPI_SOURCEINFO_Comm_rank(MPI_COMM_WORLD, &rank, HERE);
    if (rank == 0) {
        if (strcmp(scenario, "ibarrier") == 0)
            MPI_Ibarrier(MPI_COMM_WORLD, &r);
        else
            MPI_SOURCEINFO_Irecv(&a, 1, MPI_INT, 1, 1, MPI_COMM_WORLD, &r, HERE);
        keep[0] = r;
        MPI_SOURCEINFO_Irecv(&b, 1, MPI_INT, 1, 2, MPI_COMM_WORLD, &r, HERE);
        keep[1] = r;
        if (strcmp(scenario, "abort") == 0) MPI_SOURCEINFO_Abort(MPI_COMM_WORLD, 3, HERE);
        if (strcmp(scenario, "copied") == 0)
            MPI_SOURCEINFO_Waitall(2, keep, MPI_STATUSES_IGNORE, HERE);
        else
            MPI_SOURCEINFO_Wait(&r, MPI_STATUS_IGNORE, HERE);
    } else if (rank == 1) {
        MPI_SOURCEINFO_Send(&x, 1, MPI_INT, 0, 1, MPI_COMM_WORLD, HERE);
        MPI_SOURCEINFO_Recv(&x, 1, MPI_INT, 0, 3, MPI_COMM_WORLD, MPI_STATUS_IGNORE, HERE);
    }
    MPI_SOURCEINFO_Finalize(HERE);
    return 0;
}
