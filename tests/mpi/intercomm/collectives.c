/* Collectives on an intercommunicator with bad arguments, 5 clients: world
 * ranks 0 and 1 form group A, ranks 2 to 4 group B.  The count arrays have
 * one entry per process of the remote group (three in A, two in B), the
 * receive counts of MPI_Reduce_scatter one per process of the own group.
@np 6
@exit 0
@case array_lengths_from_the_remote_group
@args lengths
@expect-count 1 WARNING: MPI_Gatherv: On rank 0: Receive count[2]= 0!
@expect-count 1 WARNING: MPI_Scatterv: On rank 0: Send count[2]= 0!
@expect-count 1 WARNING: MPI_Gatherv: Send count= 0!
@expect-count 1 WARNING: MPI_Scatterv: Receive count= 0!
@expect-count 4 Warning from rank
@reject Error from rank
@case reduce_scatter_counts_of_the_own_group
@args reduce_scatter
@reject Error from rank
@reject Warning from rank
@stdout reduced 3
@case alltoall_one_way
@args one_way
@expect-count 2 WARNING: MPI_Alltoall: Receive count= 0!
@expect-count 3 WARNING: MPI_Alltoall: Send count= 0!
@expect-count 5 Warning from rank
@reject NOT equal
@reject Error from rank
@stdout one way 4
@case bad_roots
@args roots
@expect-count 3 ERROR: MPI_Bcast: Rank of root is out of the remote group: rank = 2, size of remote group = 2
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Bcast: Rank of source = -3 less than 0 !
@expect-count 1 Error from rank 1(Thread: 0) with  Text: ERROR: MPI_Bcast: Rank of root = MPI_ANY_SOURCE !
@expect-count 5 Error from rank
@stdout after roots
*/
#include <stdio.h>
#include <string.h>

#include "teplax.h"

static int rank;

int main(int argc, char** argv) {
    MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    const char* what = argc > 1 ? argv[1] : "";
    const int inA = rank < 2;
    MPI_Comm half, inter;
    MPI_Comm_split(MPI_COMM_WORLD, inA, rank, &half);
    MPI_Intercomm_create(half, 0, MPI_COMM_WORLD, inA ? 2 : 0, 7, &inter);
    MPI_Errhandler_set(inter, MPI_ERRORS_RETURN);
    int in[8] = {1, 1, 1, 1, 1, 1, 1, 1}, got[8] = {0}, displs[3] = {0, 1, 2};

    if (!strcmp(what, "lengths")) {
        /* A's root reads three counts, of which the last, for world rank 4,
         * is 0; B's processes read two, and their third entry (negative) is
         * never read.  A's rank 1 takes no part in the rooted calls, so its
         * negative count is not judged either. */
        const int root = inA ? (rank == 0 ? MPI_ROOT : MPI_PROC_NULL) : 0;
        const int mine = rank == 1 ? -5 : rank == 4 ? 0 : 1;
        int rootCounts[3] = {1, 1, 0}, counts[3] = {1, 1, inA ? 1 : -5};
        MPI_Gatherv(in, mine, MPI_INT, got, rootCounts, displs, MPI_INT, root, inter);
        MPI_Scatterv(in, rootCounts, displs, MPI_INT, got, mine, MPI_INT, root, inter);
        MPI_Allgatherv(in, 1, MPI_INT, got, counts, displs, MPI_INT, inter);
        MPI_Alltoallv(in, counts, displs, MPI_INT, got, counts, displs, MPI_INT, inter);
    } else if (!strcmp(what, "reduce_scatter")) {
        /* Both groups reduce vectors of 6; A's two processes read two
         * receive counts, not the third (negative) entry. */
        int counts[3] = {inA ? 3 : 2, inA ? 3 : 2, inA ? -1 : 2};
        MPI_Reduce_scatter(in, got, counts, MPI_INT, MPI_SUM, inter);
        if (rank == 0) printf("reduced %d\n", got[0]);
    } else if (!strcmp(what, "one_way")) {
        /* A sends 4 to each process of B and receives nothing, B the
         * reverse: only the counts of 0 are judged, not that a process's
         * two counts differ. */
        int out[12] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        MPI_Alltoall(out, inA ? 4 : 0, MPI_INT, got, inA ? 0 : 4, MPI_INT, inter);
        if (rank == 2) printf("one way %d\n", got[0] + got[1] + got[2] + got[3]);
    } else if (!strcmp(what, "roots")) {
        /* Every process refuses its own bad root at once. */
        const int root = inA ? (rank == 0 ? -3 : MPI_ANY_SOURCE) : 2;
        MPI_Bcast(got, 1, MPI_INT, root, inter);
        if (rank == 0) printf("after roots\n");
    }
    MPI_Comm_free(&inter);
    MPI_Comm_free(&half);
    MPI_Finalize();
    return 0;
}
