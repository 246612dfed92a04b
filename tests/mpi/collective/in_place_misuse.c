/* MPI_IN_PLACE where the MPI standard does not take it is an Error of the
 * process that passed it, before the real call.  2 clients, rank 0 the
 * root.
 *
 * A non-root that reduces in place is rejected by the library while the
 * root waits for it: its Error stands in the log ahead of the report of the
 * possible deadlock, and the job is ended after it.
@case reduce_on_a_non_root
@np 3
@args reduce
@exit timeout
@seconds 6
@expect-count 1 Error from rank 1(Thread: 0) with  Text: ERROR: MPI_Reduce: sendbuf is MPI_IN_PLACE, which is allowed at the root only!
@expect-count 1 Error from rank
@regex Error from rank 1\(Thread: 0\) with  Text: ERROR: MPI_Reduce: sendbuf is MPI_IN_PLACE.*Error global message with  Text: WARNING: all clients are pending!
@stderr-count 1 WARNING: all clients are pending! (Details see the LogFile)
@stdout rank 1: MPI_Reduce returned an error
 *
 * Every other place once, in rows that every process runs without waiting
 * for another (where the root's own place is legal its partner breaks the
 * rule too, so that no process is left waiting).  On an intercommunicator
 * no collective takes MPI_IN_PLACE, and since this library does not
 * survive some of those calls, none of them reaches it: they return
 * MPI_ERR_ARG.
@case every_other_place
@np 3
@args table
@exit 0
@expect-count 2 ERROR: MPI_Bcast: buffer is MPI_IN_PLACE, which is not allowed for this argument!
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Reduce: recvbuf is MPI_IN_PLACE, which is not allowed for this argument!
@expect-count 1 Error from rank 1(Thread: 0) with  Text: ERROR: MPI_Reduce: sendbuf is MPI_IN_PLACE, which is allowed at the root only!
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Gather: recvbuf is MPI_IN_PLACE, which is not allowed for this argument!
@expect-count 1 Error from rank 1(Thread: 0) with  Text: ERROR: MPI_Gather: sendbuf is MPI_IN_PLACE, which is allowed at the root only!
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Gatherv: recvbuf is MPI_IN_PLACE, which is not allowed for this argument!
@expect-count 1 Error from rank 1(Thread: 0) with  Text: ERROR: MPI_Gatherv: sendbuf is MPI_IN_PLACE, which is allowed at the root only!
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Scatter: sendbuf is MPI_IN_PLACE, which is not allowed for this argument!
@expect-count 1 Error from rank 1(Thread: 0) with  Text: ERROR: MPI_Scatter: recvbuf is MPI_IN_PLACE, which is allowed at the root only!
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Scatterv: sendbuf is MPI_IN_PLACE, which is not allowed for this argument!
@expect-count 1 Error from rank 1(Thread: 0) with  Text: ERROR: MPI_Scatterv: recvbuf is MPI_IN_PLACE, which is allowed at the root only!
@expect-count 2 ERROR: MPI_Allreduce: recvbuf is MPI_IN_PLACE, which is not allowed for this argument!
@expect-count 2 ERROR: MPI_Allgather: recvbuf is MPI_IN_PLACE, which is not allowed for this argument!
@expect-count 2 ERROR: MPI_Allgatherv: recvbuf is MPI_IN_PLACE, which is not allowed for this argument!
@expect-count 2 ERROR: MPI_Alltoall: recvbuf is MPI_IN_PLACE, which is not allowed for this argument!
@expect-count 2 ERROR: MPI_Alltoallv: recvbuf is MPI_IN_PLACE, which is not allowed for this argument!
@expect-count 2 ERROR: MPI_Reduce_scatter: recvbuf is MPI_IN_PLACE, which is not allowed for this argument!
@expect-count 2 ERROR: MPI_Scan: recvbuf is MPI_IN_PLACE, which is not allowed for this argument!
@expect-count 2 ERROR: MPI_Allreduce: sendbuf is MPI_IN_PLACE, which is not allowed on an intercommunicator!
@expect-count 2 ERROR: MPI_Reduce_scatter: sendbuf is MPI_IN_PLACE, which is not allowed on an intercommunicator!
@expect-count 2 ERROR: MPI_Bcast: buffer is MPI_IN_PLACE, which is not allowed on an intercommunicator!
@expect-count 32 Error from rank
@reject Warning from rank
@stdout rank 0: 16 of 16 calls returned an error, 3 of them MPI_ERR_ARG on the intercommunicator
@stdout rank 1: 16 of 16 calls returned an error, 3 of them MPI_ERR_ARG on the intercommunicator
@expect-count 1 End of Logfile
 *
 * With the findings switched off nothing is said, and the calls on the
 * intercommunicator are still kept from the library.
@case every_other_place_silent
@np 3
@args table
@exit 0
@env TEPLAX_DEBUG_MODE=-1
@reject Error from rank
@stdout rank 0: 16 of 16 calls returned an error, 3 of them MPI_ERR_ARG on the intercommunicator
@stdout rank 1: 16 of 16 calls returned an error, 3 of them MPI_ERR_ARG on the intercommunicator
*/
#include <stdio.h>
#include <string.h>

#include "teplax.h"

#define IP MPI_IN_PLACE

static int rank;
static int buf[8], out[8], counts[2] = {1, 1}, displs[2] = {0, 1};

int main(int argc, char** argv) {
    const char* what = argc > 1 ? argv[1] : "";
    MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    const int root = rank == 0;
    const MPI_Comm w = MPI_COMM_WORLD;

    if (!strcmp(what, "reduce")) {
        /* The root reduces in place, legally; rank 1 may not. */
        if (MPI_Reduce(IP, root ? buf : out, 1, MPI_INT, MPI_SUM, 0, w) != MPI_SUCCESS)
            printf("rank %d: MPI_Reduce returned an error\n", rank);
        fflush(stdout);
    } else if (!strcmp(what, "table")) {
        int rc[16], n = 0, failed = 0, refused = 0, i;
        rc[n++] = MPI_Bcast(IP, 1, MPI_INT, 0, w);
        rc[n++] = MPI_Reduce(root ? buf : IP, root ? IP : out, 1, MPI_INT, MPI_SUM, 0, w);
        rc[n++] = MPI_Gather(root ? buf : IP, 1, MPI_INT, root ? IP : out, 1, MPI_INT, 0, w);
        rc[n++] = MPI_Gatherv(root ? buf : IP, 1, MPI_INT, root ? IP : out, counts, displs, MPI_INT, 0, w);
        rc[n++] = MPI_Scatter(root ? IP : buf, 1, MPI_INT, root ? out : IP, 1, MPI_INT, 0, w);
        rc[n++] = MPI_Scatterv(root ? IP : buf, counts, displs, MPI_INT, root ? out : IP, 1, MPI_INT, 0, w);
        rc[n++] = MPI_Allreduce(buf, IP, 1, MPI_INT, MPI_SUM, w);
        rc[n++] = MPI_Allgather(buf, 1, MPI_INT, IP, 1, MPI_INT, w);
        rc[n++] = MPI_Allgatherv(buf, 1, MPI_INT, IP, counts, displs, MPI_INT, w);
        rc[n++] = MPI_Alltoall(buf, 1, MPI_INT, IP, 1, MPI_INT, w);
        rc[n++] = MPI_Alltoallv(buf, counts, displs, MPI_INT, IP, counts, displs, MPI_INT, w);
        rc[n++] = MPI_Reduce_scatter(buf, IP, counts, MPI_INT, MPI_SUM, w);
        rc[n++] = MPI_Scan(buf, IP, 1, MPI_INT, MPI_SUM, w);
        {
            /* One process in each group: in place is legal for both on an
             * intracommunicator. */
            MPI_Comm half, inter;
            const int first = n;
            MPI_Comm_split(w, rank, 0, &half);
            MPI_Intercomm_create(half, 0, w, 1 - rank, 7, &inter);
            MPI_Errhandler_set(inter, MPI_ERRORS_RETURN);
            rc[n++] = MPI_Allreduce(IP, out, 1, MPI_INT, MPI_SUM, inter);
            rc[n++] = MPI_Reduce_scatter(IP, out, counts, MPI_INT, MPI_SUM, inter);
            rc[n++] = MPI_Bcast(IP, 1, MPI_INT, root ? MPI_ROOT : 0, inter);
            for (i = first; i < n; ++i) refused += rc[i] == MPI_ERR_ARG;
            MPI_Comm_free(&inter);
            MPI_Comm_free(&half);
        }
        for (i = 0; i < n; ++i) failed += rc[i] != MPI_SUCCESS;
        printf("rank %d: %d of %d calls returned an error, %d of them MPI_ERR_ARG on the intercommunicator\n", rank,
               failed, n, refused);
        fflush(stdout);
    }
    MPI_Finalize();
    return 0;
}
