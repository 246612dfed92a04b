/* Correct programs on intercommunicators, 5 clients: world ranks 0 and 1
 * form group A, ranks 2 to 4 group B, so that the two groups differ in
 * size.  No Error and no Warning.
@np 6
@exit 0
@no-findings
@reject Text: NOTE: MPI_
@case create_merge_free
@args create_merge_free
@stdout intercomm ok
@case collectives
@args collectives
@stdout collectives ok
@case alltoall_counts_across
@args alltoall_counts_across
@stdout alltoall ok
*/
#include <stdio.h>
#include <string.h>

#include "teplax.h"

static int rank;

int main(int argc, char** argv) {
    MPI_Init(&argc, &argv);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    const char* what = argc > 1 ? argv[1] : "";
    const int inA = rank < 2;
    const int remoteSize = inA ? 3 : 2;
    MPI_Comm half, inter, merged;
    MPI_Comm_split(MPI_COMM_WORLD, inA, rank, &half);
    /* peer_comm and remote_leader are read at the local leaders only: the
     * others pass MPI_COMM_NULL and a rank that means nothing. */
    const int leader = rank == 0 || rank == 2;
    MPI_Intercomm_create(half, 0, leader ? MPI_COMM_WORLD : MPI_COMM_NULL, leader ? (inA ? 2 : 0) : -7, 7, &inter);
    int ok = 1;

    if (!strcmp(what, "create_merge_free")) {
        int flag = 0, n = -1, r = -1;
        MPI_Group remote;
        MPI_Comm_test_inter(inter, &flag);
        ok &= flag != 0;
        MPI_Comm_test_inter(half, &flag);
        ok &= flag == 0;
        MPI_Comm_remote_size(inter, &n);
        ok &= n == remoteSize;
        MPI_Comm_remote_group(inter, &remote);
        MPI_Group_size(remote, &n);
        ok &= n == remoteSize;
        MPI_Group_free(&remote);
        MPI_Intercomm_merge(inter, !inA, &merged);
        MPI_Comm_size(merged, &n);
        MPI_Comm_rank(merged, &r);
        ok &= n == 5 && r == rank;
        MPI_Barrier(merged);
        MPI_Comm_free(&merged);
        if (rank == 0 && ok) printf("intercomm ok\n");
    } else if (!strcmp(what, "collectives")) {
        /* Group A's rank 0 is the root of the rooted calls: it passes
         * MPI_ROOT, rank 1 MPI_PROC_NULL, group B the root's rank 0.  The
         * arrays have one entry per process of the remote group. */
        const int root = inA ? (rank == 0 ? MPI_ROOT : MPI_PROC_NULL) : 0;
        int value = rank == 0 ? 42 : 0, counts[3] = {1, 1, 1}, displs[3] = {0, 1, 2};
        int in[8] = {1, 1, 1, 1, 1, 1, 1, 1}, got[8] = {0};
        MPI_Bcast(&value, 1, MPI_INT, root, inter);
        ok &= inA || value == 42;
        MPI_Gatherv(in, 1, MPI_INT, got, counts, displs, MPI_INT, root, inter);
        MPI_Scatterv(in, counts, displs, MPI_INT, got, 1, MPI_INT, root, inter);
        MPI_Gather(in, 1, MPI_INT, got, 1, MPI_INT, root, inter);
        MPI_Reduce(in, got, 1, MPI_INT, MPI_SUM, root, inter);
        ok &= rank != 0 || got[0] == 3;
        MPI_Allgatherv(in, 1, MPI_INT, got, counts, displs, MPI_INT, inter);
        MPI_Alltoallv(in, counts, displs, MPI_INT, got, counts, displs, MPI_INT, inter);
        /* Receive counts per process of the own group; both groups reduce
         * vectors of 6. */
        int scatter[3] = {inA ? 3 : 2, inA ? 3 : 2, 2};
        MPI_Reduce_scatter(in, got, scatter, MPI_INT, MPI_SUM, inter);
        ok &= got[0] == remoteSize;
        MPI_Barrier(inter);
        if (rank == 0 && ok) printf("collectives ok\n");
    } else if (!strcmp(what, "alltoall_counts_across")) {
        /* Group A sends 4 to each process of B and receives 2 from each, B
         * the reverse: the counts match across the groups, not within one
         * process.  Many calls, as a solver's exchange makes them.  Entry k
         * from local process s to local process d is
         * 1000 * round + 100 * s + 10 * d + k. */
        const int local = inA ? rank : rank - 2, sent = inA ? 4 : 2, received = inA ? 2 : 4;
        int out[12], in[8];
        for (int round = 0; round < 200; ++round) {
            for (int d = 0; d < remoteSize; ++d)
                for (int k = 0; k < sent; ++k) out[sent * d + k] = 1000 * round + 100 * local + 10 * d + k;
            for (int i = 0; i < 8; ++i) in[i] = -1;
            MPI_Alltoall(out, sent, MPI_INT, in, received, MPI_INT, inter);
            for (int s = 0; s < remoteSize; ++s)
                for (int k = 0; k < received; ++k) ok &= in[received * s + k] == 1000 * round + 100 * s + 10 * local + k;
        }
        MPI_Allreduce(MPI_IN_PLACE, &ok, 1, MPI_INT, MPI_LAND, MPI_COMM_WORLD);
        if (rank == 0 && ok) printf("alltoall ok\n");
    }
    MPI_Comm_free(&inter);
    MPI_Comm_free(&half);
    MPI_Finalize();
    return 0;
}
