/* A correct program: every call is traced in order, nothing is found, the
 * log is closed and the job ends with status 0.  With one process there is
 * nobody to run it: that is said, and the job ends with status 1.
@case default
@np 3
@exit 0
@consecutive
@no-findings
@expect On Call: MPI_Comm_rank
@expect On Call: MPI_Finalize
@expect-count 1 End of Logfile
@reject all clients are pending
@case one_process
@np 1
@exit 1
@stderr-count 1 the checker needs one process more than the application
@no-file TeplaxLog.txt
@case two_processes
@np 2
@expect On Call: MPI_Barrier
@expect-count 1 End of Logfile
@case trace_echo
@env TEPLAX_TRACE_CALLS=2
@expect On Call: MPI_Barrier(comm = MPI_COMM_WORLD)
@expect On Call: MPI_Comm_rank(comm = MPI_COMM_WORLD, *rank)
@expect TEPLAX_TRACE_CALLS = 2
@case trace_off
@env TEPLAX_TRACE_CALLS=0
@reject performing
@expect TEPLAX_TRACE_CALLS = 0
@expect-count 1 End of Logfile
@case untraced
@env TEPLAX_TRACE_CALLS=-1
@reject performing
@expect TEPLAX_TRACE_CALLS = -1
@case serialised
@env TEPLAX_SERIALIZE=1
@env TEPLAX_MAX_TIMEOUT_SERIALIZE=10
@expect TEPLAX_SERIALIZE = 1
@expect TEPLAX_MAX_TIMEOUT_SERIALIZE = 10
@consecutive
@case odd_serialise_value
@env TEPLAX_SERIALIZE=7
@expect TEPLAX_SERIALIZE = 7
@expect-count 1 End of Logfile
@case odd_numbers
@env TEPLAX_MAX_PEND_COUNT=abc
@env TEPLAX_DEBUG_MODE=
@expect TEPLAX_MAX_PEND_COUNT = 10
@expect TEPLAX_DEBUG_MODE = 2
@stderr-count 1 TEPLAX_MAX_PEND_COUNT="abc" is not a number; the default 10 is used.
@stderr-count 1 TEPLAX_DEBUG_MODE="" is not a number; the default 2 is used.
@case no_log
@env TEPLAX_LOGFILE_TYPE=3
@no-file TeplaxLog.txt
@stderr-count 1 TEPLAX_LOGFILE_TYPE 3 selects no log
@case flush_every_message
@env TEPLAX_LOG_FLUSH_TYPE=1
@expect TEPLAX_LOG_FLUSH_TYPE = 1
@expect-count 1 End of Logfile
@case timeouts
@env TEPLAX_MAX_TIMEOUT_ONE=10
@env TEPLAX_MAX_TIMEOUT_TWO=10
@expect TEPLAX_MAX_TIMEOUT_ONE = 10
@expect TEPLAX_MAX_TIMEOUT_TWO = 10
@consecutive
*/
#include <stdio.h>

#include "teplax.h"

int main(int argc, char** argv) {
    int rank = -1, size = -1, i;
    MPI_Init(&argc, &argv);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Comm_size(MPI_COMM_WORLD, &size);
    for (i = 0; i < 5; ++i) MPI_Barrier(MPI_COMM_WORLD);
    MPI_Finalize();
    return 0;
}
