/* Two ranks that exchange messages in an order that blocks both: each waits
 * in its second receive for a message that the other sends only after its
 * own second receive.  Run with one process more than the two it needs. */
#include <stdio.h>

#include "teplax.h"

int main(int argc, char** argv) {
    const int COUNT_WARN = 0;
    const int COUNT = 1;
    const int MSG_TAG_1 = 17;
    const int MSG_TAG_2 = 18;
    int rank = -1;
    int size = -1;
    int dummy = 0;
    MPI_Status status;

    MPI_Init(&argc, &argv);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Comm_size(MPI_COMM_WORLD, &size);
    printf(" I am rank %d of %d PEs\n", rank, size);
    fflush(stdout);

    if (size < 2) {
        fprintf(stderr, " This program needs at least 2 PEs!\n");
    } else if (rank == 0) {
        MPI_Send(&dummy, COUNT_WARN, MPI_INT, 1, MSG_TAG_2, MPI_COMM_WORLD);
        MPI_Recv(&dummy, COUNT_WARN, MPI_INT, 1, MSG_TAG_1, MPI_COMM_WORLD, &status);
        MPI_Recv(&dummy, COUNT, MPI_INT, 1, MSG_TAG_1, MPI_COMM_WORLD, &status);
        MPI_Send(&dummy, COUNT, MPI_INT, 1, MSG_TAG_2, MPI_COMM_WORLD);
    } else if (rank == 1) {
        MPI_Recv(&dummy, COUNT_WARN, MPI_INT, 0, MSG_TAG_2, MPI_COMM_WORLD, &status);
        MPI_Send(&dummy, COUNT_WARN, MPI_INT, 0, MSG_TAG_1, MPI_COMM_WORLD);
        MPI_Recv(&dummy, COUNT, MPI_INT, 0, MSG_TAG_2, MPI_COMM_WORLD, &status);
        MPI_Send(&dummy, COUNT, MPI_INT, 0, MSG_TAG_1, MPI_COMM_WORLD);
    }

    MPI_Finalize();
    return 0;
}
