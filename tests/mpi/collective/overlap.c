/* The displacement analysis of the vector collectives, one layout per case
 * (the program's argument), 3 clients unless a case says otherwise.  At
 * most ten overlapping pairs are listed per call and process, then one
 * more error of the same code counts the rest.
@np 4
@exit 0
@case overlapping
@args overlapping
@expect-count 3 recieve buffer location writen more than once.(Conflict: displs[0] = 0, recvcounts[0] = 2, displs[1] = 1, recvcounts[1] = 2)
@expect-count 3 recieve buffer location writen more than once.(Conflict: displs[1] = 1, recvcounts[1] = 2, displs[2] = 2, recvcounts[2] = 2)
@expect-count 6 Error from rank
@expect ERROR: MPI_Allgatherv: On rank 2: recieve buffer location writen more than once.(Conflict: displs[0]
@case overlapping_errors_without_notes
@args overlapping
@env TEPLAX_DEBUG_MODE=0
@expect-count 6 ERROR: MPI_Allgatherv: On rank
@case overlapping_silent_below_gate
@args overlapping
@env TEPLAX_DEBUG_MODE=-1
@reject recieve buffer
@case identical_in_pair_order
@args identical
@expect-count 9 ERROR: MPI_Allgatherv: On rank
@regex On rank 0: [^\n]*displs\[0\] = 4, recvcounts\[0\] = 1, displs\[1\] = 4[^\n]*\n.*?On rank 0: [^\n]*displs\[0\] = 4, recvcounts\[0\] = 1, displs\[2\] = 4[^\n]*\n.*?On rank 0: [^\n]*displs\[1\] = 4, recvcounts\[1\] = 1, displs\[2\] = 4
@case adjacent_and_empty
@args adjacent
@reject Error from
@reject Warning from
@reject Text: NOTE: MPI_
@reject Text: REMARK:
@case empty_block_inside_another
@args empty
@expect-count 3 WARNING: MPI_Allgatherv: On rank
@expect-count 1 WARNING: MPI_Allgatherv: Send count= 0!
@reject recieve buffer
@case holes
@args holes
@expect-count 3 WARNING: MPI_Allgatherv: Sendtype is for reduction functions (C)!
@expect-count 3 NOTE: MPI_Allgatherv: Datatype has holes, so we don't check whether it's correct,but on rank
@expect NOTE: MPI_Allgatherv: Datatype has holes, so we don't check whether it's correct,but on rank 1: displs[1] overrides data / holes from other nodes!
@reject displs[2] overrides
@reject recieve buffer
@case holes_below_gate
@args holes
@env TEPLAX_DEBUG_MODE=1
@reject Datatype has holes
@case gatherv_root_only
@args gatherv
@expect-count 1 ERROR: MPI_Gatherv: On rank 1: recieve buffer location writen more than once.(Conflict: displs[0] = 0, recvcounts[0] = 3, displs[2] = 1, recvcounts[2] = 1)
@expect-count 1 Error from rank
@reject recvtype is MPI_DATATYPE_NULL
@case scatterv_root_only
@args scatterv
@expect-count 1 REMARK: MPI_Scatterv: displs[1] = -1  (used = 0) sends data already sent!
@reject Error from
@reject Warning from
@case alltoallv_receive_side
@args alltoallv
@expect-count 3 ERROR: MPI_Alltoallv: On rank
@expect ERROR: MPI_Alltoallv: On rank 0: recieve buffer location writen more than once.(Conflict: rdispls[1] = 3, recvcounts[1] = 2, rdispls[2] = 4, recvcounts[2] = 1)
@reject sdispls
@case alltoallv_echo
@args alltoallv
@env TEPLAX_TRACE_CALLS=2
@expect On Call: MPI_Alltoallv(*sendbuf,  *sendcounts, *sdispls, sendtype = MPI_INT, *recvbuf, *recvcounts, *rdispls, recvtype = MPI_INT, comm = MPI_COMM_WORLD)
@case capped_at_ten_pairs_on_sixteen_clients
@np 17
@seconds 60
@args identical_all
@env TEPLAX_TRACE_CALLS=0
@expect-count 160 recieve buffer location writen more than once.
@expect-count 16 ... and 110 more overlapping pairs
@expect-count 176 Error from rank
@expect Error from rank 15(Thread: 0) with  Text: ERROR: MPI_Allgatherv: On rank 15: ... and 110 more overlapping pairs
@expect-count 1 On rank 7: recieve buffer location writen more than once.(Conflict: displs[0] = 4, recvcounts[0] = 1, displs[10] = 4, recvcounts[10] = 1)
@regex Error from rank 7\(Thread: 0\) with  Text: ERROR: MPI_Allgatherv: On rank 7: \.\.\. and 110 more overlapping pairs\n\nOn Call: MPI_Allgatherv\nfor MPI-Standard information see:[^\n]*node51\.html\n
@reject displs[11] = 4
@reject (Conflict: displs[1]
@case five_clients
@np 6
@args chain
@expect-count 20 ERROR: MPI_Allgatherv: On rank
@expect ERROR: MPI_Allgatherv: On rank 4: recieve buffer location writen more than once.(Conflict: displs[3] = 3, recvcounts[3] = 2, displs[4] = 4, recvcounts[4] = 2)
*/
#include <stdio.h>
#include <string.h>

#include "teplax.h"

static int rank, size;

int main(int argc, char** argv) {
    MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Comm_size(MPI_COMM_WORLD, &size);
    const char* what = argc > 1 ? argv[1] : "";
    int send[8] = {0}, recv[64] = {0};
    double pairs[64] = {0};

    if (!strcmp(what, "overlapping")) {
        int counts[3] = {2, 2, 2}, displs[3] = {0, 1, 2};
        MPI_Allgatherv(send, 2, MPI_INT, recv, counts, displs, MPI_INT, MPI_COMM_WORLD);
    } else if (!strcmp(what, "identical")) {
        int counts[3] = {1, 1, 1}, displs[3] = {4, 4, 4};
        MPI_Allgatherv(send, 1, MPI_INT, recv, counts, displs, MPI_INT, MPI_COMM_WORLD);
    } else if (!strcmp(what, "adjacent")) {
        /* Blocks end to end, in any order in memory. */
        int counts[3] = {4, 4, 4}, displs[3] = {8, 0, 4};
        MPI_Allgatherv(send, 4, MPI_INT, recv, counts, displs, MPI_INT, MPI_COMM_WORLD);
        int sendcounts[3] = {1, 1, 1}, sdispls[3] = {2, 1, 0}, rdispls[3] = {0, 1, 2};
        MPI_Alltoallv(send, sendcounts, sdispls, MPI_INT, recv, sendcounts, rdispls, MPI_INT, MPI_COMM_WORLD);
    } else if (!strcmp(what, "empty")) {
        /* An empty block inside another writes nothing there. */
        int counts[3] = {4, 0, 4}, displs[3] = {0, 2, 4};
        MPI_Allgatherv(send, counts[rank], MPI_INT, recv, counts, displs, MPI_INT, MPI_COMM_WORLD);
    } else if (!strcmp(what, "holes")) {
        /* MPI_DOUBLE_INT has a gap between its double and its int: only the
         * block just before is compared, and only as a note. */
        int counts[3] = {1, 1, 1}, displs[3] = {2, 0, 1};
        MPI_Allgatherv(pairs, 1, MPI_DOUBLE_INT, pairs + 16, counts, displs, MPI_DOUBLE_INT, MPI_COMM_WORLD);
    } else if (!strcmp(what, "gatherv")) {
        /* Only the root passes receive arrays; elsewhere they are null and
         * the receive type is the null handle. */
        const int root = 1;
        int counts[3] = {3, 1, 1}, displs[3] = {0, 5, 1};
        int mine = counts[rank];
        if (rank == root)
            MPI_Gatherv(send, mine, MPI_INT, recv, counts, displs, MPI_INT, root, MPI_COMM_WORLD);
        else
            MPI_Gatherv(send, mine, MPI_INT, NULL, NULL, NULL, MPI_DATATYPE_NULL, root, MPI_COMM_WORLD);
    } else if (!strcmp(what, "scatterv")) {
        /* The root sends from the middle of its buffer; a negative
         * displacement reaches before the start. */
        const int root = 2;
        int counts[3] = {1, 1, 1}, displs[3] = {0, -1, 3};
        int* base = recv + 8;
        if (rank == root)
            MPI_Scatterv(base, counts, displs, MPI_INT, send, 1, MPI_INT, root, MPI_COMM_WORLD);
        else
            MPI_Scatterv(NULL, NULL, NULL, MPI_DATATYPE_NULL, send, 1, MPI_INT, root, MPI_COMM_WORLD);
    } else if (!strcmp(what, "alltoallv")) {
        /* Rank 1 sends two ints to everyone, the others one.  Overlapping
         * send blocks are only read twice; receive blocks 1 and 2 overlap. */
        int sendcounts[3], sdispls[3] = {0, 0, 0};
        int recvcounts[3] = {1, 2, 1}, rdispls[3] = {0, 3, 4};
        for (int i = 0; i < 3; ++i) sendcounts[i] = rank == 1 ? 2 : 1;
        MPI_Alltoallv(send, sendcounts, sdispls, MPI_INT, recv, recvcounts, rdispls, MPI_INT, MPI_COMM_WORLD);
    } else if (!strcmp(what, "identical_all")) {
        /* Every block at the same place: every pair overlaps. */
        int counts[64], displs[64];
        for (int i = 0; i < size; ++i) counts[i] = 1, displs[i] = 4;
        MPI_Allgatherv(send, 1, MPI_INT, recv, counts, displs, MPI_INT, MPI_COMM_WORLD);
    } else if (!strcmp(what, "chain")) {
        /* Five blocks of two, each one element after the one before. */
        int counts[5], displs[5];
        for (int i = 0; i < 5; ++i) counts[i] = 2, displs[i] = i;
        MPI_Allgatherv(send, 2, MPI_INT, recv, counts, displs, MPI_INT, MPI_COMM_WORLD);
    } else {
        printf("unknown scenario %s\n", what);
    }
    MPI_Finalize();
    return 0;
}
