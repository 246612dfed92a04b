/* MPI_Init and MPI_Init_thread return what the library's initialisation
 * returned.  When it failed (a stand-in makes it fail on every process),
 * the checker does not start: no process becomes the server and none waits
 * for one, no log is written, and the application's calls reach the
 * library unchecked, on the whole world.  With the argument "thread" the
 * program starts with MPI_Init_thread.
@np 3
@exit 0
@case init_fails
@env TEPLAX_TEST_INIT_FAILS=1
@stdout-count 1 rank 0: MPI_Init returned MPI_ERR_OTHER
@stdout-count 3 in a world of 3
@no-file TeplaxLog.txt
@case init_thread_fails
@env TEPLAX_TEST_INIT_FAILS=1
@args thread
@stdout-count 1 rank 0: MPI_Init returned MPI_ERR_OTHER
@stdout-count 3 in a world of 3
@no-file TeplaxLog.txt
@case init_succeeds
@no-findings
@stdout-count 1 rank 0: MPI_Init returned MPI_SUCCESS
@stdout-count 2 in a world of 2
@case init_thread_succeeds
@args thread
@no-findings
@stdout-count 1 rank 0: MPI_Init returned MPI_SUCCESS
@stdout-count 2 in a world of 2
*/
#include <stdio.h>
#include <string.h>

#include "teplax.h"

int teplax_test_fails_init(void);

int main(int argc, char** argv) {
    int result, provided = -1, rank = -1, size = -1;
    teplax_test_fails_init();
    if (argc > 1 && strcmp(argv[1], "thread") == 0)
        result = MPI_Init_thread(&argc, &argv, MPI_THREAD_SINGLE, &provided);
    else
        result = MPI_Init(&argc, &argv);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Comm_size(MPI_COMM_WORLD, &size);
    if (rank == 0)
        printf("rank 0: MPI_Init returned %s\n", result == MPI_SUCCESS     ? "MPI_SUCCESS"
                                                 : result == MPI_ERR_OTHER ? "MPI_ERR_OTHER"
                                                                           : "something else");
    printf("rank %d in a world of %d\n", rank, size);
    fflush(stdout);
    MPI_Barrier(MPI_COMM_WORLD);
    MPI_Finalize();
    return 0;
}
