/* MPI_ANY_TAG is a wildcard of receives and probes; a send must name the
 * tag of its message, and the library rejects one that passes it.  Rank 1
 * receives, probes and send-receives with MPI_ANY_TAG (always); with
 * "sends" rank 0 first makes each kind of send with MPI_ANY_TAG.
@np 3
@exit 0
@stdout exchange ok
@case wildcard_receives_are_clean
@no-findings
@reject MPI_ANY_TAG!
@case every_send_kind
@args sends
@env TEPLAX_DEBUG_MODE=0
@regex Text: ERROR: Tag is MPI_ANY_TAG!\n+On Call: MPI_Send\n
@regex Text: ERROR: Tag is MPI_ANY_TAG!\n+On Call: MPI_Bsend\n
@regex Text: ERROR: Tag is MPI_ANY_TAG!\n+On Call: MPI_Rsend\n
@regex Text: ERROR: Tag is MPI_ANY_TAG!\n+On Call: MPI_Ssend\n
@expect-count 4 Error from rank 0(Thread: 0) with  Text: ERROR: Tag is MPI_ANY_TAG!
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Sendrecv: Send tag is MPI_ANY_TAG!
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Sendrecv_replace: Send tag is MPI_ANY_TAG!
@expect-count 6 Error from rank
@case below_gate
@args sends
@env TEPLAX_DEBUG_MODE=-1
@reject MPI_ANY_TAG!
*/
#include <stdio.h>
#include <string.h>

#include "teplax.h"

int main(int argc, char** argv) {
    int rank = -1, value = 0, other = 0, ok = 1, flag = 0;
    char attached[256 + MPI_BSEND_OVERHEAD];
    void* detached;
    int size;
    MPI_Status status;
    MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);

    if (rank == 0 && argc > 1 && !strcmp(argv[1], "sends")) {
        /* Each is rejected before any message leaves. */
        MPI_Buffer_attach(attached, sizeof attached);
        MPI_Send(&value, 1, MPI_INT, 1, MPI_ANY_TAG, MPI_COMM_WORLD);
        MPI_Bsend(&value, 1, MPI_INT, 1, MPI_ANY_TAG, MPI_COMM_WORLD);
        MPI_Rsend(&value, 1, MPI_INT, 1, MPI_ANY_TAG, MPI_COMM_WORLD);
        MPI_Ssend(&value, 1, MPI_INT, 1, MPI_ANY_TAG, MPI_COMM_WORLD);
        MPI_Sendrecv(&value, 1, MPI_INT, 0, MPI_ANY_TAG, &other, 1, MPI_INT, 0, 4, MPI_COMM_WORLD, &status);
        MPI_Sendrecv_replace(&value, 1, MPI_INT, 0, MPI_ANY_TAG, 0, 4, MPI_COMM_WORLD, &status);
        MPI_Buffer_detach(&detached, &size);
    }

    if (rank == 0) {
        value = 5;
        MPI_Send(&value, 1, MPI_INT, 1, 5, MPI_COMM_WORLD);
        value = 6;
        MPI_Send(&value, 1, MPI_INT, 1, 6, MPI_COMM_WORLD);
        value = 7;
        MPI_Sendrecv(&value, 1, MPI_INT, 1, 7, &other, 1, MPI_INT, 1, MPI_ANY_TAG, MPI_COMM_WORLD, &status);
        ok = other == 8 && status.MPI_TAG == 8;
    } else if (rank == 1) {
        MPI_Recv(&value, 1, MPI_INT, 0, MPI_ANY_TAG, MPI_COMM_WORLD, &status);
        ok = value == 5 && status.MPI_TAG == 5;
        MPI_Probe(0, MPI_ANY_TAG, MPI_COMM_WORLD, &status);
        ok = ok && status.MPI_TAG == 6;
        while (!flag) MPI_Iprobe(0, MPI_ANY_TAG, MPI_COMM_WORLD, &flag, &status);
        MPI_Recv(&value, 1, MPI_INT, 0, MPI_ANY_TAG, MPI_COMM_WORLD, &status);
        ok = ok && value == 6;
        other = 8;
        MPI_Sendrecv_replace(&other, 1, MPI_INT, 0, 8, 0, MPI_ANY_TAG, MPI_COMM_WORLD, &status);
        ok = ok && other == 7 && status.MPI_TAG == 7;
    }
    if (ok) printf("exchange ok on rank %d\n", rank);
    fflush(stdout);
    MPI_Finalize();
    return 0;
}
