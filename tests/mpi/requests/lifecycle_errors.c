/* Erroneous uses of requests, one after the other on rank 0 (rank 1 sends
 * and receives what they need): an initiation into a variable that still
 * holds an active request which is then never completed; a start of an
 * active persistent request, of a non-persistent one and of
 * MPI_REQUEST_NULL; a cancel and a free of MPI_REQUEST_NULL; a wait, a test
 * and a free of a request that was completed already (through a copy);
 * the negative counts of the seven array calls; the free of an active
 * receive, plain and persistent, which draws warnings; and the same
 * persistent request twice in one MPI_Startall.  With "locations"
 * every call carries its line, so the findings carry the request's history.
@np 3
@exit 0
@case all
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Start: Request 0 is persistent request, but still active! 
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Start: Request 0 is no persistent request! 
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Start: Request 0 is MPI_REQUEST_NULL! 
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Startall: Request 1 is MPI_REQUEST_NULL! 
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Startall: Request 1 is persistent request, but still active! 
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Cancel: Request 0 is MPI_REQUEST_NULL! 
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Request_free: Request is MPI_REQUEST_NULL! 
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Wait: Request 0 does not exist, is not / no more valid! 
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Waitall: Request 1 does not exist, is not / no more valid! 
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Test: Request 0 does not exist, is not / no more valid! 
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Request_free: Request does not exist, is not / no more valid! 
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Startall: count of requests = -3 less than 0!
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Waitall: count of requests = -3 less than 0!
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Waitany: count of requests = -3 less than 0!
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Waitsome: count of requests = -3 less than 0!
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Testall: count of requests = -3 less than 0!
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Testany: count of requests = -3 less than 0!
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Testsome: count of requests = -3 less than 0!
@expect-count 1 Warning from rank 0(Thread: 0) with  Text: WARNING: MPI_Request_free: Active non-persistent request! 
@expect-count 1 Warning from rank 0(Thread: 0) with  Text: WARNING: MPI_Request_free: Active persistent request! 
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Irecv Request is still in use !! 
@expect-count 1 Warning from rank 0(Thread: 0) with  Text: WARNING: MPI_Finalize: There are still 1 active/non-freed Requests! 
@expect-count 19 Error from rank 0
@expect-count 3 Warning from rank 0
@reject Error from rank 1
@reject Warning from rank 1
@reject Argument: request
@case with_locations
@args locations
@regex ERROR: MPI_Start: Request 0 is persistent request, but still active! \n\nArgument: request\[0\]\n\nInformation for Resource of type MPI_Request:\ncreated at lifecycle_errors.c line: 93\nLast 5 calls that used this resource \(most recent first\):\nlifecycle_errors.c line: 94\nnot yet freed.\n
@regex ERROR: MPI_Waitall: Request 1 does not exist, is not / no more valid! \n\nArgument: request\[1\]\n\nInformation for Resource of type MPI_Request:\ncreated at lifecycle_errors.c line: 115\nfreed at lifecycle_errors.c line: 117\n
@regex ERROR: MPI_Request_free: Request does not exist, is not / no more valid! \n\nArgument: request\n\nInformation for Resource of type MPI_Request:\ncreated at lifecycle_errors.c line: 125\nfreed at lifecycle_errors.c line: 127\n
@regex ERROR: MPI_Irecv Request is still in use !! \n\nArgument: comm\n\nInformation for Resource of type MPI_Comm:\ncreated at lifecycle_errors.c line: 85\n
@regex \nArgument: request\n\nInformation for Resource of type MPI_Request:\ncreated at lifecycle_errors.c line: 88\nnot yet freed.\n\nOn Call: MPI_Irecv From: lifecycle_errors.c line: 89\n
@regex Listing of information for all remaining Requests:\n\nInformation for Resource of type MPI_Request:\ncreated at lifecycle_errors.c line: 88\nnot yet freed.\n\n\nOn Call: MPI_Finalize
@expect-count 19 Error from rank 0
@expect-count 3 Warning from rank 0
@case errors_only
@env TEPLAX_DEBUG_MODE=0
@expect-count 19 Error from rank 0
@reject Warning from rank
@case silent
@env TEPLAX_DEBUG_MODE=-1
@reject Error from rank
@reject Warning from rank
@case fortran
@env TEPLAX_INTERFACE_MODE=1
@expect-count 1 Text: ERROR: MPI_START: Request 0 is no persistent request! 
@expect-count 1 Text: ERROR: MPI_IRECV Request is still in use !! 
@expect-count 1 Text: ERROR: MPI_WAITALL: count of requests = -3 less than 0!
*/
#include <string.h>

#include "teplax.h"

static int loc; /* 1: every call carries its line */
#define CALL(name, ...) \
    (loc ? MPI_SOURCEINFO_##name(__VA_ARGS__, __LINE__, (char*)"lifecycle_errors.c") : MPI_##name(__VA_ARGS__))

int main(int argc, char** argv) {
    int rank = -1, x = 1, y = 0, index, flag, outcount, indices[2];
    MPI_Request r, p, pair[2], copy, second, nulls[2];
    MPI_Comm comm;
    loc = argc > 1 && strcmp(argv[1], "locations") == 0;
    if (loc)
        MPI_SOURCEINFO_Init(&argc, &argv, __LINE__, (char*)"lifecycle_errors.c");
    else
        MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    CALL(Comm_dup, MPI_COMM_WORLD, &comm);
    if (rank == 0) {
        /* The first receive is lost: its variable takes the second. */
        CALL(Irecv, &y, 1, MPI_INT, 1, 1, comm, &r);
        CALL(Irecv, &y, 1, MPI_INT, 1, 2, comm, &r);
        CALL(Wait, &r, MPI_STATUS_IGNORE);

        /* Starts: an active persistent request, an immediate one, none. */
        CALL(Send_init, &x, 1, MPI_INT, MPI_PROC_NULL, 3, comm, &p);
        CALL(Start, &p);
        CALL(Start, &p);
        CALL(Wait, &p, MPI_STATUS_IGNORE);
        CALL(Request_free, &p);
        CALL(Isend, &x, 1, MPI_INT, 1, 4, comm, &r);
        CALL(Start, &r);
        CALL(Wait, &r, MPI_STATUS_IGNORE);
        r = MPI_REQUEST_NULL;
        CALL(Start, &r);
        nulls[0] = nulls[1] = MPI_REQUEST_NULL;
        CALL(Send_init, &x, 1, MPI_INT, MPI_PROC_NULL, 5, comm, &nulls[0]);
        CALL(Startall, 2, nulls);
        CALL(Wait, &nulls[0], MPI_STATUS_IGNORE);
        CALL(Request_free, &nulls[0]);
        CALL(Cancel, &r);
        CALL(Request_free, &r);

        /* A request completed through one copy, then used through another
         * (synchronous sends: the library keeps a request of its own for
         * each until it is matched). */
        CALL(Issend, &x, 1, MPI_INT, 1, 6, comm, &pair[0]);
        CALL(Issend, &x, 1, MPI_INT, 1, 7, comm, &pair[1]);
        copy = pair[1];
        CALL(Wait, &copy, MPI_STATUS_IGNORE);
        CALL(Waitall, 2, pair, MPI_STATUSES_IGNORE);
        copy = pair[0] = MPI_REQUEST_NULL;
        CALL(Issend, &x, 1, MPI_INT, 1, 8, comm, &r);
        copy = second = r;
        CALL(Wait, &r, MPI_STATUS_IGNORE);
        CALL(Wait, &copy, MPI_STATUS_IGNORE);
        CALL(Test, &second, &flag, MPI_STATUS_IGNORE);
        CALL(Issend, &x, 1, MPI_INT, 1, 9, comm, &r);
        copy = r;
        CALL(Wait, &r, MPI_STATUS_IGNORE);
        CALL(Request_free, &copy);

        /* Negative counts. */
        CALL(Startall, -3, pair);
        CALL(Waitall, -3, pair, MPI_STATUSES_IGNORE);
        CALL(Waitany, -3, pair, &index, MPI_STATUS_IGNORE);
        CALL(Waitsome, -3, pair, &outcount, indices, MPI_STATUSES_IGNORE);
        CALL(Testall, -3, pair, &flag, MPI_STATUSES_IGNORE);
        CALL(Testany, -3, pair, &index, &flag, MPI_STATUS_IGNORE);
        CALL(Testsome, -3, pair, &outcount, indices, MPI_STATUSES_IGNORE);

        /* Active receives freed: the messages still arrive, unseen. */
        CALL(Irecv, &y, 1, MPI_INT, 1, 10, comm, &r);
        CALL(Request_free, &r);
        CALL(Recv_init, &y, 1, MPI_INT, 1, 11, comm, &p);
        CALL(Start, &p);
        CALL(Request_free, &p);

        /* The same persistent request twice in one MPI_Startall (which this
         * library refuses for a send to MPI_PROC_NULL, and starts twice
         * otherwise). */
        CALL(Send_init, &x, 1, MPI_INT, MPI_PROC_NULL, 12, comm, &nulls[0]);
        nulls[1] = nulls[0];
        CALL(Startall, 2, nulls);
        CALL(Wait, &nulls[0], MPI_STATUS_IGNORE);
        CALL(Request_free, &nulls[0]);
    } else if (rank == 1) {
        int tag;
        for (tag = 1; tag <= 2; ++tag) CALL(Send, &x, 1, MPI_INT, 0, tag, comm);
        for (tag = 4; tag <= 9; ++tag)
            if (tag != 5) CALL(Recv, &y, 1, MPI_INT, 0, tag, comm, MPI_STATUS_IGNORE);
        for (tag = 10; tag <= 11; ++tag) CALL(Send, &x, 1, MPI_INT, 0, tag, comm);
    }
    CALL(Barrier, comm);
    CALL(Comm_free, &comm);
    if (loc)
        MPI_SOURCEINFO_Finalize(__LINE__, (char*)"lifecycle_errors.c");
    else
        MPI_Finalize();
    return 0;
}
