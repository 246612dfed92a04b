/* Calls that pass through unchecked but may block (the matched probe and
 * receive, one-sided synchronisation, collective file calls) count as
 * blocking: a process waiting in one is blocked, and its return is counted
 * as for a checked call.  The deadlock report names the call among the
 * process's last calls; nothing else about it reaches the log (no trace
 * note).  The cases "..._by_messages" run without the memory window that
 * clients on the server's node share with the server (OMPI_MCA_osc=^sm),
 * so that the client tells the server by messages, as from another node.
@np 3
@seconds 40
@case mprobe_each_other
@args mprobe_each_other
@exit timeout
@seconds 6
@stderr-count 1 WARNING: all clients are pending! (Details see the LogFile)
@expect-count 1 Error global message with  Text: WARNING: all clients are pending!
@regex on node 0:\n(?: timestamp \d+: .*\n\n)* timestamp \d+: MPI_Mprobe\n\n\nLast calls \(max\. 10\) on node 1:\n(?: timestamp \d+: .*\n\n)* timestamp \d+: MPI_Mprobe\n\n\n
@expect-count 2 MPI_Mprobe
@case mprobe_each_other_by_messages
@args mprobe_each_other
@env OMPI_MCA_osc=^sm
@exit timeout
@seconds 6
@stderr-count 1 WARNING: all clients are pending! (Details see the LogFile)
@expect-count 2 MPI_Mprobe
@case late_sender
@args late_sender
@exit 0
@no-findings
@reject all clients are pending
@reject MPI_Mprobe
@reject MPI_Mrecv
@case late_sender_by_messages
@args late_sender
@env OMPI_MCA_osc=^sm
@exit 0
@no-findings
@reject all clients are pending
@case compute_after_return
@args compute_after_return
@exit 0
@no-findings
@reject all clients are pending
@case compute_after_return_by_messages
@args compute_after_return
@env OMPI_MCA_osc=^sm
@exit 0
@no-findings
@reject all clients are pending
@case windows_and_files
@args windows_and_files
@exit 0
@no-findings
@reject all clients are pending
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

/* The matched receive of a message from rank `from`. */
static int matched_receive(int from, int tag) {
    MPI_Message message;
    MPI_Status status;
    int x = -1;
    MPI_Mprobe(from, tag, MPI_COMM_WORLD, &message, &status);
    MPI_Mrecv(&x, 1, MPI_INT, &message, &status);
    return x;
}

int main(int argc, char** argv) {
    int rank = -1, size = 0, x = 7;
    const char* scenario = argc > 1 ? argv[1] : "";
    MPI_Status status;
    MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Comm_size(MPI_COMM_WORLD, &size);
    if (strcmp(scenario, "mprobe_each_other") == 0) {
        /* Both wait for a message that the other sends only afterwards. */
        x = matched_receive(1 - rank, 3);
        MPI_Send(&x, 1, MPI_INT, 1 - rank, 3, MPI_COMM_WORLD);
    } else if (strcmp(scenario, "late_sender") == 0) {
        if (rank == 1) {
            sleep(3);
            MPI_Send(&x, 1, MPI_INT, 0, 5, MPI_COMM_WORLD);
        } else if (matched_receive(1, 5) != 7) {
            return 1;
        }
    } else if (strcmp(scenario, "compute_after_return") == 0) {
        /* Rank 0 computes after its matched receive while rank 1 waits
         * for it in a checked receive. */
        if (rank == 0) {
            if (matched_receive(1, 6) != 7) return 1;
            compute(2.0);
            MPI_Send(&x, 1, MPI_INT, 1, 6, MPI_COMM_WORLD);
        } else {
            MPI_Send(&x, 1, MPI_INT, 0, 6, MPI_COMM_WORLD);
            MPI_Recv(&x, 1, MPI_INT, 0, 6, MPI_COMM_WORLD, &status);
        }
    } else if (strcmp(scenario, "windows_and_files") == 0) {
        /* Fences, a lock, collective file calls and frees, while the
         * processes take turns computing. */
        int cell = 0, value = rank + 1, got = 0;
        MPI_Win win;
        MPI_File fh;
        char name[] = "passed_blocking.dat";
        MPI_Win_create(&cell, sizeof cell, sizeof cell, MPI_INFO_NULL, MPI_COMM_WORLD, &win);
        MPI_Win_fence(0, win);
        if (rank == 0) compute(1.5);
        MPI_Put(&value, 1, MPI_INT, (rank + 1) % size, 0, 1, MPI_INT, win);
        MPI_Win_fence(0, win);
        MPI_Win_lock(MPI_LOCK_SHARED, (rank + 1) % size, 0, win);
        MPI_Get(&got, 1, MPI_INT, (rank + 1) % size, 0, 1, MPI_INT, win);
        MPI_Win_unlock((rank + 1) % size, win);
        MPI_Win_free(&win);
        if (cell != (rank + size - 1) % size + 1) return 2;
        MPI_File_open(MPI_COMM_WORLD, name, MPI_MODE_CREATE | MPI_MODE_RDWR, MPI_INFO_NULL, &fh);
        if (rank == 1) compute(1.5);
        MPI_File_write_at_all(fh, (MPI_Offset)(rank * sizeof value), &value, 1, MPI_INT, &status);
        MPI_File_sync(fh);
        MPI_File_read_at_all(fh, (MPI_Offset)(((rank + 1) % size) * sizeof value), &got, 1, MPI_INT, &status);
        MPI_File_close(&fh);
        if (got != (rank + 1) % size + 1) return 3;
    }
    MPI_Finalize();
    return 0;
}
