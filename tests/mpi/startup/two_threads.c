/* A program that asks for MPI_THREAD_MULTIPLE and, in each process, calls
 * MPI from two threads: at once when it is granted, one call at a time
 * under a lock when it gets MPI_THREAD_SERIALIZED.  The checker grants at
 * most the latter, says so once, and the run ends clean.  The rounds are
 * many, so that two calls at once would meet in the checker.
@np 3
@exit 0
@env TEPLAX_TRACE_CALLS=0
@no-findings
@stdout provided MPI_THREAD_SERIALIZED, exchanges 80000 of 80000
@expect-count 1 Note from rank 0(Thread: 0) with  Text: NOTE: MPI_Init_thread: Teplax grants at most MPI_THREAD_SERIALIZED, as it handles one MPI call of a process at a time: no two threads may call MPI at once(required: MPI_THREAD_MULTIPLE provided: MPI_THREAD_SERIALIZED)
@expect-count 1 Teplax grants at most
@reject provided is smaller than required
@expect-count 1 End of Logfile
*/
#include <pthread.h>
#include <stdio.h>

#include "teplax.h"

#define ROUNDS 20000

static int rank = -1, provided = -1;
static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;

/* Around every MPI call unless calls may come at once. */
static void enter(void) {
    if (provided < MPI_THREAD_MULTIPLE) pthread_mutex_lock(&lock);
}
static void leave(void) {
    if (provided < MPI_THREAD_MULTIPLE) pthread_mutex_unlock(&lock);
}

/* Exchanges with the same thread of the other process, on the thread's own
 * tag; returns the number of exchanges that brought the expected value. */
static int exchange(int thread) {
    const int other = 1 - rank;
    int good = 0, i;
    for (i = 0; i < ROUNDS; ++i) {
        int in = -1, out = 1000 * rank + 10 * thread + i % 10, done = 0, me = -1;
        MPI_Request requests[2];
        enter();
        MPI_Irecv(&in, 1, MPI_INT, other, thread, MPI_COMM_WORLD, &requests[0]);
        MPI_Isend(&out, 1, MPI_INT, other, thread, MPI_COMM_WORLD, &requests[1]);
        leave();
        while (!done) {
            enter();
            MPI_Testall(2, requests, &done, MPI_STATUSES_IGNORE);
            leave();
        }
        enter();
        MPI_Comm_rank(MPI_COMM_WORLD, &me);
        leave();
        good += in == 1000 * other + 10 * thread + i % 10 && me == rank;
    }
    return good;
}

static void* second_thread(void* result) {
    *(int*)result = exchange(1);
    return NULL;
}

int main(int argc, char** argv) {
    int first = 0, second = 0, all = 0, mine;
    pthread_t thread;
    MPI_Init_thread(&argc, &argv, MPI_THREAD_MULTIPLE, &provided);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    if (provided >= MPI_THREAD_SERIALIZED) {
        pthread_create(&thread, NULL, second_thread, &second);
        first = exchange(0);
        pthread_join(thread, NULL);
    } else {
        first = exchange(0);
        second = exchange(1);
    }
    mine = first + second;
    MPI_Reduce(&mine, &all, 1, MPI_INT, MPI_SUM, 0, MPI_COMM_WORLD);
    if (rank == 0)
        printf("provided %s, exchanges %d of %d\n",
               provided == MPI_THREAD_MULTIPLE     ? "MPI_THREAD_MULTIPLE"
               : provided == MPI_THREAD_SERIALIZED ? "MPI_THREAD_SERIALIZED"
                                                   : "a lower level",
               all, 4 * ROUNDS);
    fflush(stdout);
    MPI_Finalize();
    return 0;
}
