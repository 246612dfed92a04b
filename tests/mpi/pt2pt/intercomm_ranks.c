/* On an intercommunicator a point-to-point rank names a process of the
 * remote group: world rank 0 forms one group, world ranks 1 and 2 the
 * other.  Rank 0 (local group of 1, remote group of 2) sends to remote
 * ranks 1 (correct) and 2 (out of range); the other side receives and
 * probes from remote rank 0 (correct).
@np 4
@exit 0
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Send: Rank is out of communicator: rank = 2, size of communicator = 2
@expect-count 1 Error from rank
@reject size of communicator = 1
@reject MPI_Send :Communicator is not valid
@reject MPI_Recv :Communicator is not valid
@reject MPI_Probe :Communicator is not valid
@reject Warning from rank
*/
#include "teplax.h"

int main(int argc, char** argv) {
    int rank = -1, value = 5;
    MPI_Comm local, inter;
    MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Comm_split(MPI_COMM_WORLD, rank == 0 ? 0 : 1, rank, &local);
    MPI_Intercomm_create(local, 0, MPI_COMM_WORLD, rank == 0 ? 1 : 0, 99, &inter);
    MPI_Comm_set_errhandler(inter, MPI_ERRORS_RETURN);
    if (rank == 0) {
        MPI_Send(&value, 1, MPI_INT, 1, 1, inter);
        MPI_Send(&value, 1, MPI_INT, 2, 1, inter);
    } else if (rank == 2) {
        MPI_Probe(0, 1, inter, MPI_STATUS_IGNORE);
        MPI_Recv(&value, 1, MPI_INT, 0, 1, inter, MPI_STATUS_IGNORE);
    }
    MPI_Comm_free(&inter);
    MPI_Comm_free(&local);
    MPI_Finalize();
    return 0;
}
