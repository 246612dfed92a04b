/* Every collective that takes MPI_IN_PLACE, with it.  Where the MPI
 * standard ignores a count and a datatype because of it (the send side of
 * MPI_Allgather(v), MPI_Alltoall(v) and of MPI_Gather(v) at the root, the
 * receive side of MPI_Scatter(v) at the root), the program passes 0 or -1
 * and MPI_DATATYPE_NULL there (the program's argument).  A correct program:
 * no finding, and the results are right.
@np 4
@exit 0
@stdout in place ok on rank 0
@stdout in place ok on rank 1
@stdout in place ok on rank 2
@no-findings
@reject recieve buffer
@expect-count 1 End of Logfile
@case ignored_zero
@args 0
@case ignored_negative
@args -1
@case ignored_negative_five_clients
@np 6
@args -1
@stdout in place ok on rank 4
*/
#include <stdio.h>
#include <stdlib.h>

#include "teplax.h"

#define MAXP 8

static int failures = 0;

static void expect(int ok, const char* what) {
    if (!ok) {
        ++failures;
        printf("wrong: %s\n", what);
    }
}

int main(int argc, char** argv) {
    int rank, n, i;
    const int ignored = argc > 1 ? atoi(argv[1]) : 0;
    const MPI_Datatype none = MPI_DATATYPE_NULL;
    int buf[MAXP], counts[MAXP], displs[MAXP], ignoredCounts[MAXP], x;
    MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Comm_size(MPI_COMM_WORLD, &n);
    for (i = 0; i < n; ++i) counts[i] = 1, displs[i] = n - 1 - i, ignoredCounts[i] = ignored;

    /* Each contribution already sits in the receive buffer. */
    buf[rank] = rank + 1;
    expect(MPI_Allgather(MPI_IN_PLACE, ignored, none, buf, 1, MPI_INT, MPI_COMM_WORLD) == MPI_SUCCESS, "Allgather");
    for (i = 0; i < n; ++i) expect(buf[i] == i + 1, "Allgather result");

    /* In place the receive displacements still lay out the blocks. */
    buf[displs[rank]] = rank + 1;
    expect(MPI_Allgatherv(MPI_IN_PLACE, ignored, none, buf, counts, displs, MPI_INT, MPI_COMM_WORLD) == MPI_SUCCESS,
           "Allgatherv");
    for (i = 0; i < n; ++i) expect(buf[displs[i]] == i + 1, "Allgatherv result");

    for (i = 0; i < n; ++i) buf[i] = 10 * rank + i;
    expect(MPI_Alltoall(MPI_IN_PLACE, ignored, none, buf, 1, MPI_INT, MPI_COMM_WORLD) == MPI_SUCCESS, "Alltoall");
    for (i = 0; i < n; ++i) expect(buf[i] == 10 * i + rank, "Alltoall result");

    for (i = 0; i < n; ++i) buf[displs[i]] = 10 * rank + i;
    expect(MPI_Alltoallv(MPI_IN_PLACE, ignoredCounts, ignoredCounts, none, buf, counts, displs, MPI_INT,
                         MPI_COMM_WORLD) == MPI_SUCCESS,
           "Alltoallv");
    for (i = 0; i < n; ++i) expect(buf[displs[i]] == 10 * i + rank, "Alltoallv result");

    /* Only the root may gather in place; the others send as ever. */
    if (rank == 0) {
        buf[0] = 1;
        expect(MPI_Gather(MPI_IN_PLACE, ignored, none, buf, 1, MPI_INT, 0, MPI_COMM_WORLD) == MPI_SUCCESS, "Gather");
        for (i = 0; i < n; ++i) expect(buf[i] == i + 1, "Gather result");
    } else {
        x = rank + 1;
        expect(MPI_Gather(&x, 1, MPI_INT, NULL, ignored, none, 0, MPI_COMM_WORLD) == MPI_SUCCESS, "Gather");
    }
    if (rank == 1) {
        buf[displs[1]] = 2;
        expect(MPI_Gatherv(MPI_IN_PLACE, ignored, none, buf, counts, displs, MPI_INT, 1, MPI_COMM_WORLD) ==
                   MPI_SUCCESS,
               "Gatherv");
        for (i = 0; i < n; ++i) expect(buf[displs[i]] == i + 1, "Gatherv result");
    } else {
        x = rank + 1;
        expect(MPI_Gatherv(&x, 1, MPI_INT, NULL, NULL, NULL, none, 1, MPI_COMM_WORLD) == MPI_SUCCESS, "Gatherv");
    }

    /* The root of a scatter keeps its own block where it is. */
    if (rank == n - 1) {
        for (i = 0; i < n; ++i) buf[i] = i + 1;
        expect(MPI_Scatter(buf, 1, MPI_INT, MPI_IN_PLACE, ignored, none, n - 1, MPI_COMM_WORLD) == MPI_SUCCESS,
               "Scatter");
        for (i = 0; i < n; ++i) buf[displs[i]] = i + 1;
        expect(MPI_Scatterv(buf, counts, displs, MPI_INT, MPI_IN_PLACE, ignored, none, n - 1, MPI_COMM_WORLD) ==
                   MPI_SUCCESS,
               "Scatterv");
    } else {
        x = 0;
        expect(MPI_Scatter(NULL, ignored, none, &x, 1, MPI_INT, n - 1, MPI_COMM_WORLD) == MPI_SUCCESS, "Scatter");
        expect(x == rank + 1, "Scatter result");
        x = 0;
        expect(MPI_Scatterv(NULL, NULL, NULL, none, &x, 1, MPI_INT, n - 1, MPI_COMM_WORLD) == MPI_SUCCESS,
               "Scatterv");
        expect(x == rank + 1, "Scatterv result");
    }

    /* The reductions ignore nothing in place: count, type and operator
     * stay significant. */
    x = rank + 1;
    if (rank == 0)
        expect(MPI_Reduce(MPI_IN_PLACE, &x, 1, MPI_INT, MPI_SUM, 0, MPI_COMM_WORLD) == MPI_SUCCESS, "Reduce");
    else
        expect(MPI_Reduce(&x, NULL, 1, MPI_INT, MPI_SUM, 0, MPI_COMM_WORLD) == MPI_SUCCESS, "Reduce");
    if (rank == 0) expect(x == n * (n + 1) / 2, "Reduce result");
    x = rank + 1;
    expect(MPI_Allreduce(MPI_IN_PLACE, &x, 1, MPI_INT, MPI_SUM, MPI_COMM_WORLD) == MPI_SUCCESS, "Allreduce");
    expect(x == n * (n + 1) / 2, "Allreduce result");
    for (i = 0; i < n; ++i) buf[i] = rank + i;
    expect(MPI_Reduce_scatter(MPI_IN_PLACE, buf, counts, MPI_INT, MPI_SUM, MPI_COMM_WORLD) == MPI_SUCCESS,
           "Reduce_scatter");
    expect(buf[0] == n * rank + n * (n - 1) / 2, "Reduce_scatter result");
    x = rank + 1;
    expect(MPI_Scan(MPI_IN_PLACE, &x, 1, MPI_INT, MPI_SUM, MPI_COMM_WORLD) == MPI_SUCCESS, "Scan");
    expect(x == (rank + 1) * (rank + 2) / 2, "Scan result");

    if (!failures) printf("in place ok on rank %d\n", rank);
    fflush(stdout);
    MPI_Finalize();
    return 0;
}
