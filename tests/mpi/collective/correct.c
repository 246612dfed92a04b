/* A correct program: all fourteen collectives, on the world and on
 * communicators it makes, a user-defined operator and the communicator
 * calls.  The checker must find nothing; the results are right.
@exit 0
@stdout results ok
@reject Error from
@reject Warning from
@reject Text: NOTE: MPI_
@reject Text: REMARK:
@expect-count 1 End of Logfile
@case three_clients
@np 4
@case five_clients
@np 6
@case with_histories
@np 4
@args sourceinfo
*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "teplax.h"

#define MAXP 8

static void max_op(void* in, void* inout, int* len, MPI_Datatype* type) {
    (void)type;
    for (int i = 0; i < *len; ++i)
        if (((int*)in)[i] > ((int*)inout)[i]) ((int*)inout)[i] = ((int*)in)[i];
}

/* Every collective once on comm; returns 1 when every result is right. */
static int all_collectives(MPI_Comm comm, MPI_Op user) {
    int rank, n, ok = 1;
    MPI_Comm_rank(comm, &rank);
    MPI_Comm_size(comm, &n);
    int one = rank + 1, sum = 0, all[MAXP], counts[MAXP], displs[MAXP], back[MAXP];
    for (int i = 0; i < n; ++i) counts[i] = 1, displs[i] = n - 1 - i;

    MPI_Barrier(comm);
    int value = rank == 0 ? 42 : 0;
    MPI_Bcast(&value, 1, MPI_INT, 0, comm);
    ok &= value == 42;
    MPI_Reduce(&one, &sum, 1, MPI_INT, MPI_SUM, n - 1, comm);
    ok &= rank != n - 1 || sum == n * (n + 1) / 2;
    MPI_Allreduce(&one, &sum, 1, MPI_INT, user, comm);
    ok &= sum == n;
    MPI_Scan(&one, &sum, 1, MPI_INT, MPI_SUM, comm);
    ok &= sum == (rank + 1) * (rank + 2) / 2;
    MPI_Gather(&one, 1, MPI_INT, all, 1, MPI_INT, 0, comm);
    ok &= rank != 0 || all[n - 1] == n;
    MPI_Scatter(all, 1, MPI_INT, &value, 1, MPI_INT, 0, comm);
    ok &= value == rank + 1;
    MPI_Allgather(&one, 1, MPI_INT, all, 1, MPI_INT, comm);
    ok &= all[0] == 1;
    MPI_Alltoall(all, 1, MPI_INT, back, 1, MPI_INT, comm);
    ok &= back[n - 1] == rank + 1;
    /* The vector forms with the blocks in reverse order. */
    MPI_Allgatherv(&one, 1, MPI_INT, all, counts, displs, MPI_INT, comm);
    ok &= all[0] == n;
    MPI_Gatherv(&one, 1, MPI_INT, all, counts, displs, MPI_INT, n - 1, comm);
    MPI_Scatterv(all, counts, displs, MPI_INT, &value, 1, MPI_INT, n - 1, comm);
    ok &= value == rank + 1;
    for (int i = 0; i < n; ++i) all[i] = rank;
    MPI_Alltoallv(all, counts, displs, MPI_INT, back, counts, displs, MPI_INT, comm);
    ok &= back[0] == n - 1;
    for (int i = 0; i < n; ++i) all[i] = 1;
    MPI_Reduce_scatter(all, &value, counts, MPI_INT, MPI_SUM, comm);
    ok &= value == n;
    struct { int v, i; } pair = {rank, rank}, top;
    MPI_Allreduce(&pair, &top, 1, MPI_2INT, MPI_MAXLOC, comm);
    ok &= top.i == n - 1;
    return ok;
}

int main(int argc, char** argv) {
    const int located = argc > 1 && !strcmp(argv[1], "sourceinfo");
    if (located)
        MPI_SOURCEINFO_Init(&argc, &argv, __LINE__, "correct.c");
    else
        MPI_Init(&argc, &argv);
    int rank, size, ok = 1, result = -1;
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Comm_size(MPI_COMM_WORLD, &size);
    if (size > MAXP) MPI_Abort(MPI_COMM_WORLD, 1);

    MPI_Op user;
    MPI_Op_create(max_op, 1, &user);
    ok &= all_collectives(MPI_COMM_WORLD, user);

    MPI_Comm dup, half, empty;
    MPI_Comm_dup(MPI_COMM_WORLD, &dup);
    MPI_Comm_compare(MPI_COMM_WORLD, dup, &result);
    ok &= result == MPI_CONGRUENT;
    ok &= all_collectives(dup, user);
    MPI_Comm_split(dup, rank % 2, rank, &half);
    ok &= all_collectives(half, user);
    MPI_Comm_create(MPI_COMM_WORLD, MPI_GROUP_EMPTY, &empty);
    ok &= empty == MPI_COMM_NULL;
    MPI_Comm_free(&half);
    MPI_Comm_free(&dup);
    MPI_Op_free(&user);

    int okAll = 0;
    MPI_Reduce(&ok, &okAll, 1, MPI_INT, MPI_LAND, 0, MPI_COMM_WORLD);
    if (rank == 0 && okAll) printf("results ok\n");
    fflush(stdout);
    MPI_Finalize();
    return 0;
}
