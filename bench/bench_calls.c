/* Cost of MPI calls, to be built twice: plain against the MPI library, and
 * checked against Teplax.  Every application process runs the same loops;
 * rank 0 prints the time per call of each loop.
 *
 *   bench_calls ITERATIONS [locations]
 *
 * Loops: a ping-pong of one int between ranks 0 and 1 (other ranks wait at
 * the barrier), MPI_Comm_rank on every rank, MPI_Allreduce of one int and
 * MPI_Allgatherv of one int per rank over all ranks, and a non-blocking
 * exchange between ranks 0 and 1 with 64 and with 4096 requests
 * outstanding (each rank posts as many MPI_Irecv as MPI_Isend, then one
 * MPI_Waitall; the time is per request, its share of the MPI_Waitall
 * included).  With "locations" the checked build starts with
 * MPI_SOURCEINFO_Init and the exchange carries its source locations, so the
 * checker keeps a full history of every request. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#ifdef TEPLAX_BENCH_CHECKED
#include "teplax.h"
#else
#include <mpi.h>
#endif

#ifdef TEPLAX_BENCH_CHECKED
static int located;
#define LOCATED(name, ...) \
    (located ? MPI_SOURCEINFO_##name(__VA_ARGS__, __LINE__, (char*)__FILE__) : MPI_##name(__VA_ARGS__))
#else
#define LOCATED(name, ...) MPI_##name(__VA_ARGS__)
#endif

/* Rounds of the exchange with `outstanding` requests on each of ranks 0
 * and 1, about `requests` requests in all per rank; returns the seconds
 * and the number of requests each rank made. */
static double exchange(int rank, int size, long requests, int outstanding, long* made) {
    const int half = outstanding / 2, other = 1 - rank;
    long rounds = requests / outstanding > 0 ? requests / outstanding : 1, r;
    int* in = malloc(sizeof(int) * (size_t)half);
    int* out = malloc(sizeof(int) * (size_t)half);
    MPI_Request* reqs = malloc(sizeof(MPI_Request) * (size_t)outstanding);
    int i;
    double t0, t1;
    for (i = 0; i < half; ++i) out[i] = i;
    MPI_Barrier(MPI_COMM_WORLD);
    t0 = MPI_Wtime();
    if (size >= 2 && rank < 2) {
        for (r = 0; r < rounds; ++r) {
            for (i = 0; i < half; ++i) LOCATED(Irecv, &in[i], 1, MPI_INT, other, 2, MPI_COMM_WORLD, &reqs[i]);
            for (i = 0; i < half; ++i) LOCATED(Isend, &out[i], 1, MPI_INT, other, 2, MPI_COMM_WORLD, &reqs[half + i]);
            LOCATED(Waitall, outstanding, reqs, MPI_STATUSES_IGNORE);
        }
    }
    t1 = MPI_Wtime();
    MPI_Barrier(MPI_COMM_WORLD);
    free(in);
    free(out);
    free(reqs);
    *made = rounds * outstanding;
    return t1 - t0;
}

static void report(const char* loop, double seconds, long calls_per_rank) {
    printf("%-12s %10.3f us per call\n", loop, seconds / (double)calls_per_rank * 1e6);
}

int main(int argc, char** argv) {
    long n = argc > 1 ? atol(argv[1]) : 100000;
    int rank = 0, size = 1, x = 0, i;
    MPI_Status status;
#ifdef TEPLAX_BENCH_CHECKED
    located = argc > 2 && strcmp(argv[2], "locations") == 0;
    if (located)
        MPI_SOURCEINFO_Init(&argc, &argv, __LINE__, (char*)__FILE__);
    else
        MPI_Init(&argc, &argv);
#else
    MPI_Init(&argc, &argv);
#endif
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Comm_size(MPI_COMM_WORLD, &size);

    int* counts = malloc(sizeof(int) * (size_t)size);
    int* displs = malloc(sizeof(int) * (size_t)size);
    int* gathered = malloc(sizeof(int) * (size_t)size);
    for (i = 0; i < size; ++i) {
        counts[i] = 1;
        displs[i] = i;
    }

    MPI_Barrier(MPI_COMM_WORLD);
    double t0 = MPI_Wtime();
    if (size >= 2 && rank < 2) {
        for (i = 0; i < n; ++i) {
            if (rank == 0) {
                MPI_Send(&x, 1, MPI_INT, 1, 1, MPI_COMM_WORLD);
                MPI_Recv(&x, 1, MPI_INT, 1, 1, MPI_COMM_WORLD, &status);
            } else {
                MPI_Recv(&x, 1, MPI_INT, 0, 1, MPI_COMM_WORLD, &status);
                MPI_Send(&x, 1, MPI_INT, 0, 1, MPI_COMM_WORLD);
            }
        }
    }
    double t1 = MPI_Wtime();
    MPI_Barrier(MPI_COMM_WORLD);
    if (rank == 0 && size >= 2) report("pingpong", t1 - t0, 2 * n);

    MPI_Barrier(MPI_COMM_WORLD);
    t0 = MPI_Wtime();
    for (i = 0; i < n; ++i) MPI_Comm_rank(MPI_COMM_WORLD, &x);
    t1 = MPI_Wtime();
    MPI_Barrier(MPI_COMM_WORLD);
    if (rank == 0) report("comm_rank", t1 - t0, n);

    long m = n / 10 > 0 ? n / 10 : 1;
    MPI_Barrier(MPI_COMM_WORLD);
    t0 = MPI_Wtime();
    for (i = 0; i < m; ++i) MPI_Allreduce(&rank, &x, 1, MPI_INT, MPI_SUM, MPI_COMM_WORLD);
    t1 = MPI_Wtime();
    if (rank == 0) report("allreduce", t1 - t0, m);

    MPI_Barrier(MPI_COMM_WORLD);
    t0 = MPI_Wtime();
    for (i = 0; i < m; ++i) MPI_Allgatherv(&rank, 1, MPI_INT, gathered, counts, displs, MPI_INT, MPI_COMM_WORLD);
    t1 = MPI_Wtime();
    if (rank == 0) report("allgatherv", t1 - t0, m);

    {
        long few_made = 0, many_made = 0;
        const double few = exchange(rank, size, n, 64, &few_made);
        const double many = exchange(rank, size, n, 4096, &many_made);
        if (rank == 0 && size >= 2) {
            report("isend_64", few, few_made);
            report("isend_4096", many, many_made);
        }
    }

    free(counts);
    free(displs);
    free(gathered);
    MPI_Finalize();
    return 0;
}
