/* On an intercommunicator the root of a rooted collective passes MPI_ROOT,
 * the other processes of its group MPI_PROC_NULL, and the processes of the
 * other group the root's rank there: a correct program, no finding.  Ranks
 * 0 and 1 form one group, rank 2 the other; rank 0 broadcasts.
@np 4
@exit 0
@stdout received 42
@no-findings
@expect-count 1 End of Logfile
*/
#include <stdio.h>

#include "teplax.h"

int main(int argc, char** argv) {
    int rank = -1, value = 0;
    MPI_Comm half, inter;
    MPI_Init(&argc, &argv);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    const int left = rank < 2;
    MPI_Comm_split(MPI_COMM_WORLD, left, rank, &half);
    MPI_Intercomm_create(half, 0, MPI_COMM_WORLD, left ? 2 : 0, 7, &inter);
    if (rank == 0) value = 42;
    MPI_Bcast(&value, 1, MPI_INT, rank == 0 ? MPI_ROOT : left ? MPI_PROC_NULL : 0, inter);
    if (rank == 2) printf("received %d\n", value);
    fflush(stdout);
    MPI_Comm_free(&inter);
    MPI_Comm_free(&half);
    MPI_Finalize();
    return 0;
}
