/* MPI_Abort is judged before the real abort, and every finding, the
 * warning that the server does not acknowledge included, is in the log
 * after the job has died: the server writes its log out before the client
 * ends the job.  The job ends with the abort, so the log has no trailer.
 * With a pause of 300 ms after each release the server would still sleep
 * when the job dies, if the client did not wait for it.  Rank 1 waits in a
 * barrier that rank 0 never joins.  A communicator the checker does not know
 * is made with checking off, so that the library itself can still use it.
@np 3
@exit 3
@env TEPLAX_MAX_TIMEOUT_TWO=300000
@reject End of Logfile
@case world
@args world
@expect On Call: MPI_Abort
@reject Error from rank
@reject Warning from rank
@case self
@args self
@expect-count 1 Warning from rank 0(Thread: 0) with  Text: WARNING: MPI_Abort: Communicator is not MPI_COMM_WORLD, but MPI_Implementation may use MCW here!
@reject Error from rank
@case self_errors_only
@args self
@env TEPLAX_DEBUG_MODE=0
@reject Warning from rank
@reject Error from rank
@case null
@args null
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Abort: Communicator is MPI_COMM_NULL!
@expect-count 1 Warning from rank 0(Thread: 0) with  Text: WARNING: MPI_Abort: Communicator is not MPI_COMM_WORLD, but MPI_Implementation may use MCW here!
@regex MPI_COMM_NULL!\n.*\n.*MPI_COMM_WORLD, but
@reject Communicator is not valid!
@case unknown
@args unknown
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Abort : Communicator is not valid!
@expect-count 1 WARNING: MPI_Abort: Communicator is not MPI_COMM_WORLD
@reject Argument: comm
*/
#include <stdio.h>
#include <string.h>

#include "teplax.h"

#define HERE __LINE__, (char*)"abort.c"

int main(int argc, char** argv) {
    int rank = -1;
    MPI_Comm comm = MPI_COMM_WORLD;
    MPI_SOURCEINFO_Init(&argc, &argv, HERE);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    if (strcmp(argv[1], "self") == 0) comm = MPI_COMM_SELF;
    if (strcmp(argv[1], "null") == 0) comm = MPI_COMM_NULL;
    /* Made with checking off: unknown to the checker, sound for the library. */
    if (strcmp(argv[1], "unknown") == 0) {
        teplax_set_state(1);
        MPI_Comm_dup(MPI_COMM_SELF, &comm);
        teplax_set_state(0);
    }
    if (rank == 0) {
        MPI_SOURCEINFO_Abort(comm, 3, HERE);
        printf("MPI_Abort returned\n");
    } else {
        MPI_Barrier(MPI_COMM_WORLD);
    }
    MPI_Finalize();
    return 0;
}
