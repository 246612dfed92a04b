/* MPI_Init_thread under a library that grants less than asked: world rank 0
 * alone warns, once, whenever TEPLAX_DEBUG_MODE is 0 or more.  The program
 * asks for the level given as its first argument (default
 * MPI_THREAD_MULTIPLE); "locations" as second argument uses the
 * source-information form.
@np 3
@exit 0
@case multiple_single
@env TEPLAX_DEBUG_MODE=0
@env TEPLAX_TRACE_CALLS=2
@expect-count 1 Warning from rank 0(Thread: 0) with  Text: WARNING: MPI_Init_thread: provided is smaller than required(required: MPI_THREAD_MULTIPLE provided: MPI_THREAD_SINGLE)
@expect-count 1 Warning from rank
@expect On Call: MPI_Init_thread(*argc, ***argv, 3, *provided)
@stdout provided 0
@case funneled_single
@args 1
@expect-count 1 WARNING: MPI_Init_thread: provided is smaller than required(required: MPI_THREAD_FUNNELED provided: MPI_THREAD_SINGLE)
@case granted_as_asked
@args 0
@reject provided is smaller
@reject Warning from rank
@case granted_more
@args 0
@env TEPLAX_TEST_PROVIDED=3
@reject provided is smaller
@case silent
@env TEPLAX_DEBUG_MODE=-1
@reject provided is smaller
@case fortran
@env TEPLAX_INTERFACE_MODE=1
@env TEPLAX_TRACE_CALLS=2
@expect-count 1 WARNING: MPI_INIT_THREAD: provided is smaller than required(required: MPI_THREAD_MULTIPLE provided: MPI_THREAD_SINGLE)
@expect On Call: MPI_INIT_THREAD(3 , provided, ierror)
@case with_location
@args 3 locations
@expect-count 1 WARNING: MPI_Init_thread: provided is smaller than required
@regex Warning from rank 0\(Thread: 0\) with  Text: WARNING: MPI_Init_thread: provided[^\n]*\n\nOn Call: MPI_Init_thread From: thread_level.c line: [0-9]+\n
*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "teplax.h"

int teplax_test_lowers_thread_level(void);

int main(int argc, char** argv) {
    int required = argc > 1 ? atoi(argv[1]) : MPI_THREAD_MULTIPLE, provided = -1, rank = -1;
    teplax_test_lowers_thread_level();
    if (argc > 2 && strcmp(argv[2], "locations") == 0)
        MPI_SOURCEINFO_Init_thread(&argc, &argv, required, &provided, __LINE__, "thread_level.c");
    else
        MPI_Init_thread(&argc, &argv, required, &provided);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    if (rank == 0) printf("provided %d\n", provided);
    fflush(stdout);
    MPI_Finalize();
    return 0;
}
