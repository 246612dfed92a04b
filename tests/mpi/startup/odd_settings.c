/* Settings beyond what they take, and ones that are not numbers: each takes
 * the nearest value it takes (or its default), is said once on stderr, and
 * never wraps.  The program is correct but for one Error (a negative count),
 * and both ranks pause between calls, so that the server finds every client
 * pending and tests for a deadlock that is none.
@np 3
@seconds 40
@case huge_deadlock_timeout
@env TEPLAX_MAX_TIMEOUT_DEADLOCK=10000000000000000
@exit 0
@expect TEPLAX_MAX_TIMEOUT_DEADLOCK = 1000000000000000
@stderr-count 1 TEPLAX_MAX_TIMEOUT_DEADLOCK=10000000000000000 lies beyond the values this setting takes; the nearest, 1000000000000000, is used.
@reject all clients are pending
@expect-count 1 ERROR: MPI_Send: Send count = -1 less than 0 !
@case huge_debug_mode
@env TEPLAX_DEBUG_MODE=2147483648
@exit 0
@expect TEPLAX_DEBUG_MODE = 2147483647
@stderr-count 1 TEPLAX_DEBUG_MODE=2147483648 lies beyond the values this setting takes; the nearest, 2147483647, is used.
@expect-count 1 ERROR: MPI_Send: Send count = -1 less than 0 !
@expect NOTE: MPI_Send: Rank of destination = MPI_PROC_NULL !
@reject all clients are pending
@case huge_negative_debug_mode
@env TEPLAX_DEBUG_MODE=-99999999999
@exit 0
@expect TEPLAX_DEBUG_MODE = -2147483648
@stderr-count 1 the nearest, -2147483648, is used.
@reject Error from rank
@case negative_pauses
@env TEPLAX_MAX_TIMEOUT_TWO=-5
@env TEPLAX_MAX_TIMEOUT_ONE=-99999999999999999999
@exit 0
@expect TEPLAX_MAX_TIMEOUT_TWO = 0
@expect TEPLAX_MAX_TIMEOUT_ONE = 0
@stderr-count 1 TEPLAX_MAX_TIMEOUT_TWO=-5 lies beyond
@stderr-count 1 TEPLAX_MAX_TIMEOUT_ONE=-99999999999999999999 lies beyond
@expect-count 1 ERROR: MPI_Send: Send count = -1 less than 0 !
@reject all clients are pending
@case not_numbers
@env TEPLAX_MAX_TIMEOUT_DEADLOCK=1e6
@env TEPLAX_TRACE_CALLS=yes
@env TEPLAX_LOGFILE_TYPE=
@exit 0
@expect TEPLAX_MAX_TIMEOUT_DEADLOCK = 1000000
@expect TEPLAX_TRACE_CALLS = 1
@expect TEPLAX_LOGFILE_TYPE = 0
@stderr-count 1 TEPLAX_MAX_TIMEOUT_DEADLOCK="1e6" is not a number; the default 1000000 is used.
@stderr-count 1 TEPLAX_TRACE_CALLS="yes" is not a number; the default 1 is used.
@stderr-count 1 TEPLAX_LOGFILE_TYPE="" is not a number; the default 0 is used.
@expect-count 1 ERROR: MPI_Send: Send count = -1 less than 0 !
@expect Text: performing
@reject all clients are pending
@case plain_values_say_nothing
@env TEPLAX_MAX_TIMEOUT_DEADLOCK=3000000
@env TEPLAX_DEBUG_MODE=1
@exit 0
@stderr-count 0 Teplax:
@expect-count 1 ERROR: MPI_Send: Send count = -1 less than 0 !
@reject all clients are pending
*/
#include <unistd.h>

#include "teplax.h"

int main(int argc, char** argv) {
    int rank = -1, value = 0, round;
    MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    if (rank == 0) MPI_Send(&value, -1, MPI_INT, MPI_PROC_NULL, 1, MPI_COMM_WORLD);
    if (rank == 0) MPI_Send(&value, 1, MPI_INT, MPI_PROC_NULL, 1, MPI_COMM_WORLD);
    for (round = 0; round < 3; ++round) {
        /* Every client works without calling MPI: all are pending. */
        usleep(300000);
        MPI_Barrier(MPI_COMM_WORLD);
    }
    MPI_Finalize();
    return 0;
}
