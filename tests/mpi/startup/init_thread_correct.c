/* A correct start through MPI_Init_thread with MPI_THREAD_FUNNELED, and the
 * initialisation query before and after it: no error, no warning.
@np 3
@exit 0
@reject Error from rank
@reject Warning from rank
@reject Error global
@reject Warning global
@expect-count 1 End of Logfile
@case default
@env TEPLAX_TRACE_CALLS=2
@stdout before 0 after 1 provided at least 1
@expect On Call: MPI_Init_thread(*argc, ***argv, 1, *provided)
@expect-count 2 On Call: MPI_Initialized(*flag)
@case fortran
@env TEPLAX_INTERFACE_MODE=1
@env TEPLAX_TRACE_CALLS=2
@expect On Call: MPI_INIT_THREAD(1 , provided, ierror)
@expect On Call: MPI_INITIALIZED(*flag, ierror)
@case other_interface_mode
@env TEPLAX_INTERFACE_MODE=2
@env TEPLAX_TRACE_CALLS=2
@expect On Call: MPI_Initialized(*flag)
@reject MPI_Init_thread(
*/
#include <stdio.h>

#include "teplax.h"

int main(int argc, char** argv) {
    int before = -1, after = -1, provided = -1, rank = -1;
    MPI_Initialized(&before);
    MPI_Init_thread(&argc, &argv, MPI_THREAD_FUNNELED, &provided);
    MPI_Initialized(&after);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    if (rank == 0) printf("before %d after %d provided at least %d\n", before, after, provided >= MPI_THREAD_FUNNELED);
    fflush(stdout);
    MPI_Finalize();
    return 0;
}
