/* Cost of MPI calls, to be built twice: plain against the MPI library, and
 * checked against Teplax.  Every application process runs the same loops;
 * rank 0 prints the time per call of each loop.
 *
 *   bench_calls ITERATIONS [locations]
 *   bench_calls UNITS alone|all
 *
 * Loops: a ping-pong of one int between ranks 0 and 1 (the others wait at
 * the barrier), MPI_Comm_rank on every rank, MPI_Allreduce of one int and
 * MPI_Allgatherv of one int per rank over all ranks, a ring in which every
 * rank sends one int to the next and receives one from the previous with
 * MPI_Send and MPI_Recv (even ranks send first), and a non-blocking
 * exchange between ranks 0 and 1 with 64 and with 4096 requests
 * outstanding (each rank posts as many MPI_Irecv as MPI_Isend, then one
 * MPI_Waitall; the time is per request, its share of the MPI_Waitall
 * included).
 *
 * The plain build prints "LOOP SECONDS-PER-CALL" lines.  The checked build
 * runs every loop twice on the same processes, first with checking switched
 * off (on a duplicate of the application world made while checking was on,
 * so that the server takes no part) and then checked, and prints "LOOP
 * CHECKED UNCHECKED" lines: the unchecked times are the plain cost where
 * these processes run.  With "locations" it starts with MPI_SOURCEINFO_Init
 * and the exchange carries its source locations, so the checker keeps a
 * full history of every request.
 *
 * The checked build also prints, for every application process, its
 * resident memory right before the checked non-blocking exchanges and right
 * after them: "client_memory RANK EARLY_KB END_KB" lines, one per rank, from
 * rank 0.
 *
 * "alone" and "all" measure what the checker's own processes take from an
 * application that computes: after a barrier, rank 0 computes UNITS units of
 * work while every other rank goes on to MPI_Finalize ("alone"), or every
 * rank computes them ("all"); the program prints "compute_alone SECONDS" or
 * "compute_all SECONDS" (the slowest rank's time), the time of the work
 * alone.  Run on as many cores as application processes, the checked run's
 * server and finished processes then share those cores. */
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

static int rank = 0, size = 1;
static long n = 100000;

/* Each loop runs on comm and returns the seconds per call. */
typedef double (*Loop)(MPI_Comm comm);

static double pingpong(MPI_Comm comm) {
    int x = 0;
    long i;
    MPI_Status status;
    double t0 = MPI_Wtime();
    if (size >= 2 && rank < 2) {
        for (i = 0; i < n; ++i) {
            if (rank == 0) {
                MPI_Send(&x, 1, MPI_INT, 1, 1, comm);
                MPI_Recv(&x, 1, MPI_INT, 1, 1, comm, &status);
            } else {
                MPI_Recv(&x, 1, MPI_INT, 0, 1, comm, &status);
                MPI_Send(&x, 1, MPI_INT, 0, 1, comm);
            }
        }
    }
    return (MPI_Wtime() - t0) / (double)(2 * n);
}

static double comm_rank(MPI_Comm comm) {
    int x = 0;
    long i;
    double t0 = MPI_Wtime();
    for (i = 0; i < n; ++i) MPI_Comm_rank(comm, &x);
    return (MPI_Wtime() - t0) / (double)n;
}

static long few(void) { return n / 10 > 0 ? n / 10 : 1; }

static double allreduce(MPI_Comm comm) {
    int x = 0;
    long i, m = few();
    double t0 = MPI_Wtime();
    for (i = 0; i < m; ++i) MPI_Allreduce(&rank, &x, 1, MPI_INT, MPI_SUM, comm);
    return (MPI_Wtime() - t0) / (double)m;
}

static double allgatherv(MPI_Comm comm) {
    int* counts = malloc(sizeof(int) * (size_t)size);
    int* displs = malloc(sizeof(int) * (size_t)size);
    int* gathered = malloc(sizeof(int) * (size_t)size);
    long i, m = few();
    for (i = 0; i < size; ++i) {
        counts[i] = 1;
        displs[i] = (int)i;
    }
    double t0 = MPI_Wtime();
    for (i = 0; i < m; ++i) MPI_Allgatherv(&rank, 1, MPI_INT, gathered, counts, displs, MPI_INT, comm);
    double t = (MPI_Wtime() - t0) / (double)m;
    free(counts);
    free(displs);
    free(gathered);
    return t;
}

static double ring(MPI_Comm comm) {
    const int next = (rank + 1) % size, previous = (rank + size - 1) % size;
    int in = 0;
    long i;
    MPI_Status status;
    double t0 = MPI_Wtime();
    if (size >= 2) {
        for (i = 0; i < n; ++i) {
            if (rank % 2 == 0) {
                MPI_Send(&rank, 1, MPI_INT, next, 3, comm);
                MPI_Recv(&in, 1, MPI_INT, previous, 3, comm, &status);
            } else {
                MPI_Recv(&in, 1, MPI_INT, previous, 3, comm, &status);
                MPI_Send(&rank, 1, MPI_INT, next, 3, comm);
            }
        }
    }
    return (MPI_Wtime() - t0) / (double)(2 * n);
}

/* Rounds of the exchange with `outstanding` requests on each of ranks 0
 * and 1, about n requests in all per rank; the seconds per request. */
static double exchange(MPI_Comm comm, int outstanding) {
    const int half = outstanding / 2, other = 1 - rank;
    long rounds = n / outstanding > 0 ? n / outstanding : 1, r;
    int* in = malloc(sizeof(int) * (size_t)half);
    int* out = malloc(sizeof(int) * (size_t)half);
    MPI_Request* reqs = malloc(sizeof(MPI_Request) * (size_t)outstanding);
    int i;
    for (i = 0; i < half; ++i) out[i] = i;
    double t0 = MPI_Wtime();
    if (size >= 2 && rank < 2) {
        for (r = 0; r < rounds; ++r) {
            for (i = 0; i < half; ++i) LOCATED(Irecv, &in[i], 1, MPI_INT, other, 2, comm, &reqs[i]);
            for (i = 0; i < half; ++i) LOCATED(Isend, &out[i], 1, MPI_INT, other, 2, comm, &reqs[half + i]);
            LOCATED(Waitall, outstanding, reqs, MPI_STATUSES_IGNORE);
        }
    }
    double t = (MPI_Wtime() - t0) / (double)(rounds * outstanding);
    free(in);
    free(out);
    free(reqs);
    return t;
}

/* One unit: a chain of dependent floating-point steps that no compiler can
 * shorten, about a millisecond. */
static double work(long units) {
    volatile double sink = 0.0;
    double x = 1.0;
    long u, i;
    for (u = 0; u < units; ++u) {
        for (i = 0; i < 1000000; ++i) x = x * 1.0000001 + 1e-9;
        sink += x;
    }
    return sink;
}

/* The compute modes; returns the exit status. */
static int compute(const char* mode, long units) {
    const int all = strcmp(mode, "all") == 0;
    double seconds = 0.0, slowest = 0.0;
    MPI_Barrier(MPI_COMM_WORLD);
    if (all || rank == 0) {
        double t0 = MPI_Wtime();
        work(units);
        seconds = MPI_Wtime() - t0;
    }
    if (all) {
        MPI_Reduce(&seconds, &slowest, 1, MPI_DOUBLE, MPI_MAX, 0, MPI_COMM_WORLD);
        seconds = slowest;
    }
    if (rank == 0) printf("compute_%s %.6f\n", all ? "all" : "alone", seconds);
    MPI_Finalize();
    return 0;
}

#ifdef TEPLAX_BENCH_CHECKED
/* The process's resident memory in kB (VmRSS), 0 when unknown. */
static long resident_kb(void) {
    char line[256];
    long kb = 0;
    FILE* status = fopen("/proc/self/status", "r");
    if (!status) return 0;
    while (fgets(line, sizeof line, status))
        if (strncmp(line, "VmRSS:", 6) == 0) kb = atol(line + 6);
    fclose(status);
    return kb;
}

/* Every rank's memory before and after the non-blocking exchanges, printed
 * by rank 0. */
static void print_client_memory(long early, long end) {
    long mine[2] = {early, end};
    long* all = malloc(sizeof(long) * 2 * (size_t)size);
    int i;
    MPI_Gather(mine, 2, MPI_LONG, all, 2, MPI_LONG, 0, MPI_COMM_WORLD);
    if (rank == 0)
        for (i = 0; i < size; ++i) printf("client_memory %d %ld %ld\n", i, all[2 * i], all[2 * i + 1]);
    free(all);
}
#endif

static double isend_64(MPI_Comm comm) { return exchange(comm, 64); }
static double isend_4096(MPI_Comm comm) { return exchange(comm, 4096); }

static const struct {
    const char* name;
    Loop loop;
    int pairwise; /* runs on ranks 0 and 1 only */
} loops[] = {
    {"pingpong", pingpong, 1},   {"comm_rank", comm_rank, 0}, {"allreduce", allreduce, 0},
    {"allgatherv", allgatherv, 0}, {"ring", ring, 1},         {"isend_64", isend_64, 1},
    {"isend_4096", isend_4096, 1},
};

/* The loop between barriers on comm; rank 0's time counts. */
static double timed(Loop loop, MPI_Comm comm) {
    MPI_Barrier(comm);
    double t = loop(comm);
    MPI_Barrier(comm);
    return t;
}

int main(int argc, char** argv) {
    size_t k;
#ifdef TEPLAX_BENCH_CHECKED
    long memory_early = 0, memory_end = 0;
#endif
    n = argc > 1 ? atol(argv[1]) : 100000;
    if (argc > 2 && (strcmp(argv[2], "alone") == 0 || strcmp(argv[2], "all") == 0)) {
        MPI_Init(&argc, &argv);
        MPI_Comm_rank(MPI_COMM_WORLD, &rank);
        return compute(argv[2], n);
    }
#ifdef TEPLAX_BENCH_CHECKED
    located = argc > 2 && strcmp(argv[2], "locations") == 0;
    if (located)
        MPI_SOURCEINFO_Init(&argc, &argv, __LINE__, (char*)__FILE__);
    else
        MPI_Init(&argc, &argv);
    MPI_Comm plain;
    MPI_Comm_dup(MPI_COMM_WORLD, &plain);
#else
    MPI_Init(&argc, &argv);
#endif
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Comm_size(MPI_COMM_WORLD, &size);

    for (k = 0; k < sizeof loops / sizeof loops[0]; ++k) {
        if (loops[k].pairwise && size < 2) continue;
#ifdef TEPLAX_BENCH_CHECKED
        teplax_set_state(1);
        const double unchecked = timed(loops[k].loop, plain);
        teplax_set_state(0);
        if (loops[k].loop == isend_64) memory_early = resident_kb();
        const double checked = timed(loops[k].loop, MPI_COMM_WORLD);
        if (loops[k].loop == isend_4096) memory_end = resident_kb();
        if (rank == 0) printf("%s %.6f %.6f\n", loops[k].name, checked * 1e6, unchecked * 1e6);
#else
        const double t = timed(loops[k].loop, MPI_COMM_WORLD);
        if (rank == 0) printf("%s %.6f\n", loops[k].name, t * 1e6);
#endif
    }

#ifdef TEPLAX_BENCH_CHECKED
    print_client_memory(memory_early, memory_end);
    MPI_Comm_free(&plain);
#endif
    MPI_Finalize();
    return 0;
}
