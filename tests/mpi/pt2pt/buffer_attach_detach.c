/* Buffer attach and detach: rank 0 detaches with nothing attached,
 * attaches twice and detaches twice; rank 1 attaches and detaches in turn
 * and makes a buffered send, which is correct.
@np 3
@exit 0
@case default
@env TEPLAX_TRACE_CALLS=2
@expect-count 2 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Buffer_detach: There's no buffer attached!
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Buffer_attach: There's already a buffer attached!
@expect-count 3 Error from rank
@reject Warning from rank
@expect On Call: MPI_Buffer_attach(*buffer, size=1024)
@expect On Call: MPI_Buffer_detach(*buffer_adr, *size)
@case fortran
@env TEPLAX_INTERFACE_MODE=1
@env TEPLAX_TRACE_CALLS=2
@expect-count 2 Text: ERROR: MPI_BUFFER_DETACH: There's no buffer attached!
@expect-count 1 Text: ERROR: MPI_BUFFER_ATTACH: There's already a buffer attached!
@expect On Call: MPI_BUFFER_ATTACH(*buffer, size=1024, ierror)
@case silent
@env TEPLAX_DEBUG_MODE=-1
@reject Error from rank
*/
#include "teplax.h"

static char space[1024], more[1024];

int main(int argc, char** argv) {
    int rank = -1, size = 0, value = 3, round;
    void* address;
    MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    if (rank == 0) {
        MPI_Buffer_detach(&address, &size);
        MPI_Buffer_attach(space, sizeof space);
        MPI_Buffer_attach(more, sizeof more);
        MPI_Recv(&value, 1, MPI_INT, 1, 1, MPI_COMM_WORLD, MPI_STATUS_IGNORE);
        MPI_Buffer_detach(&address, &size);
        MPI_Buffer_detach(&address, &size);
    } else {
        for (round = 0; round < 2; ++round) {
            MPI_Buffer_attach(space, sizeof space);
            if (round == 0) MPI_Bsend(&value, 1, MPI_INT, 0, 1, MPI_COMM_WORLD);
            MPI_Buffer_detach(&address, &size);
        }
    }
    MPI_Finalize();
    return 0;
}
