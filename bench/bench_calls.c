/* Cost of MPI calls, to be built twice: plain against the MPI library, and
 * checked against Teplax.  Every application process runs the same loops;
 * rank 0 prints the time per call of each loop.
 *
 *   bench_calls ITERATIONS
 *
 * Loops: a ping-pong of one int between ranks 0 and 1 (other ranks wait at
 * the barrier), MPI_Comm_rank on every rank, MPI_Allreduce of one int and
 * MPI_Allgatherv of one int per rank over all ranks. */
#include <stdio.h>
#include <stdlib.h>

#include <mpi.h>

static void report(const char* loop, double seconds, long calls_per_rank) {
    printf("%-12s %10.3f us per call\n", loop, seconds / (double)calls_per_rank * 1e6);
}

int main(int argc, char** argv) {
    long n = argc > 1 ? atol(argv[1]) : 100000;
    int rank = 0, size = 1, x = 0, i;
    MPI_Status status;
    MPI_Init(&argc, &argv);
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

    free(counts);
    free(displs);
    free(gathered);
    MPI_Finalize();
    return 0;
}
