/* Two clients wait for each other in MPI_Recv.  The report follows the
 * history length and the trace level, and appears once however long the
 * deadlock lasts.
@np 3
@seconds 6
@exit timeout
@case default
@stderr-count 1 WARNING: all clients are pending!
@expect-count 1 WARNING: all clients are pending!
@expect source.c line: 30
@case short_history
@env TEPLAX_MAX_PEND_COUNT=3
@expect-count 1 WARNING: all clients are pending!
@expect Last calls (max. 3) on node 1:
@reject MPI_Comm_rank(comm
@case no_history_no_report
@env TEPLAX_MAX_PEND_COUNT=0
@reject all clients are pending
@case untraced_no_report
@env TEPLAX_TRACE_CALLS=-1
@reject all clients are pending
@case silent_trace_still_reports
@env TEPLAX_TRACE_CALLS=0
@reject performing
@expect-count 1 WARNING: all clients are pending!
@case long_wait
@env TEPLAX_MAX_TIMEOUT_DEADLOCK=2500000
@seconds 8
@expect-count 1 WARNING: all clients are pending!
@case serialised
@env TEPLAX_SERIALIZE=1
@expect-count 1 WARNING: all clients are pending!
*/
#include "teplax.h"

int main(int argc, char** argv) {
    int rank = -1, x = 0;
    MPI_Status status;
    MPI_Init(&argc, &argv);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Barrier(MPI_COMM_WORLD);
    MPI_Barrier(MPI_COMM_WORLD);
    MPI_Barrier(MPI_COMM_WORLD);
    MPI_SOURCEINFO_Recv(&x, 1, MPI_INT, 1 - rank, 0, MPI_COMM_WORLD, &status, 30, "source.c");
    MPI_Finalize();
    return 0;
}
