/* Correct programs in which some process computes, sleeps or does its
 * shutdown work for longer than the deadlock timeout while the others wait:
 * only a process inside the real call of a call that can block counts as
 * blocked (not the checker's own work before and after it), so none of them
 * is reported.  The cases "..._by_messages" run without the memory
 * window that clients on the server's node share with it (the library may
 * not share memory: OMPI_MCA_osc=^sm), so that every return of a blocking
 * call is told by a message, as it is from another node.
@np 3
@exit 0
@seconds 40
@reject all clients are pending
@case late_send
@args late_send
@no-findings
@case compute_without_blocking_calls
@args compute
@no-findings
@case phases_ending_in_barriers
@args phases
@no-findings
@case buffered_send_to_a_busy_receiver
@args bsend
@no-findings
@case late_send_by_messages
@args late_send
@env OMPI_MCA_osc=^sm
@no-findings
@case phases_ending_in_barriers_by_messages
@args phases
@env OMPI_MCA_osc=^sm
@no-findings
@case long_checker_work_around_a_wait
@args long_waitall
@env TEPLAX_MAX_TIMEOUT_DEADLOCK=15000
@no-findings
@case long_checker_work_around_a_wait_by_messages
@args long_waitall
@env TEPLAX_MAX_TIMEOUT_DEADLOCK=15000
@env OMPI_MCA_osc=^sm
@no-findings
@case long_shutdown_work
@expect There are still 100000 datatypes left
@args long_finalize
@env TEPLAX_MAX_TIMEOUT_DEADLOCK=2000
@env TEPLAX_TRACE_CALLS=0
@env TEPLAX_DEBUG_MODE=0
*/
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "teplax.h"

static void compute(double seconds) {
    double start = MPI_Wtime(), x = 0;
    while (MPI_Wtime() - start < seconds) x += 1e-9;
    if (x < 0) abort();
}

int main(int argc, char** argv) {
    int rank = -1, i, x = 7;
    const char* scenario = argc > 1 ? argv[1] : "";
    MPI_Status status;
    MPI_Init(&argc, &argv);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    if (strcmp(scenario, "late_send") == 0) {
        if (rank == 1) {
            sleep(3);
            MPI_Send(&x, 1, MPI_INT, 0, 5, MPI_COMM_WORLD);
        } else {
            MPI_Recv(&x, 1, MPI_INT, 1, 5, MPI_COMM_WORLD, &status);
        }
    } else if (strcmp(scenario, "compute") == 0) {
        compute(2.0);
    } else if (strcmp(scenario, "phases") == 0) {
        for (i = 0; i < 3; ++i) {
            compute(rank == 0 ? 1.5 : 0.1);
            MPI_Barrier(MPI_COMM_WORLD);
        }
    } else if (strcmp(scenario, "bsend") == 0) {
        if (rank == 0) {
            int size = 0;
            void* buffer;
            MPI_Pack_size(1, MPI_INT, MPI_COMM_WORLD, &size);
            size += MPI_BSEND_OVERHEAD;
            buffer = malloc((size_t)size);
            MPI_Buffer_attach(buffer, size);
            MPI_Bsend(&x, 1, MPI_INT, 1, 3, MPI_COMM_WORLD);
            MPI_Buffer_detach(&buffer, &size);
            free(buffer);
        } else {
            compute(2.0);
            MPI_Recv(&x, 1, MPI_INT, 0, 3, MPI_COMM_WORLD, &status);
        }
    } else if (strcmp(scenario, "long_waitall") == 0) {
        /* The checker's work on two million requests around the real call
         * (a few milliseconds) takes longer than the timeout, while rank 1
         * waits for rank 0. */
        if (rank == 0) {
            const int n = 2000000;
            MPI_Request* requests = malloc(sizeof *requests * n);
            for (i = 0; i < n; ++i) requests[i] = MPI_REQUEST_NULL;
            MPI_Waitall(n, requests, MPI_STATUSES_IGNORE);
            free(requests);
            MPI_Send(&x, 1, MPI_INT, 1, 4, MPI_COMM_WORLD);
        } else {
            MPI_Recv(&x, 1, MPI_INT, 0, 4, MPI_COMM_WORLD, &status);
        }
    } else if (strcmp(scenario, "long_finalize") == 0) {
        /* Thousands of leftover handles make the shutdown report of rank 0
         * take far longer than the timeout, while rank 1 has finished. */
        if (rank == 0) {
            MPI_Datatype t;
            for (i = 0; i < 100000; ++i) MPI_Type_contiguous(2, MPI_INT, &t);
        }
    }
    MPI_Finalize();
    return 0;
}
