/* The checking switch sends calls straight to the real library, on the real
 * MPI_COMM_WORLD; the source-information forms carry file and line.
@np 3
@exit 0
@stdout checked size 2
@stdout unchecked size 3
@stdout state after init 0
@stdout state 2 keeps 1
@expect From: switch_and_location.c line: 41
@expect-count 2 On Call: MPI_Comm_size
@expect On Call: MPI_Initialized
@reject On Call: MPI_Comm_rank
@expect-count 1 End of Logfile
*/
#include <stdio.h>

#include "teplax.h"

int main(int argc, char** argv) {
    int rank = -1, size = -1, flag = 0;
    teplax_set_state(1);
    MPI_Initialized(&flag);
    MPI_Init(&argc, &argv);
    printf("state after init %d\n", teplax_get_state());
    MPI_Comm_size(MPI_COMM_WORLD, &size);
    printf("checked size %d\n", size);
    teplax_set_state(1);
    teplax_set_state(2);
    printf("state 2 keeps %d\n", teplax_get_state());
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Comm_size(MPI_COMM_WORLD, &size);
    printf("unchecked size %d\n", size);
    MPI_Initialized(&flag);
    MPI_SOURCEINFO_Barrier(MPI_COMM_WORLD, 41, "switch_and_location.c");
    teplax_set_state(1);
    MPI_Finalize();
    MPI_Initialized(&flag);
    fflush(stdout);
    return 0;
}
