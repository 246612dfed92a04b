/* The argument checks of the calls that make requests, one bad call after
 * the other on rank 0 (rank 1 takes every message that really goes out):
 * the count, the datatype, the destination and source (also on an
 * intercommunicator, where ranks name the remote group), the tag and the
 * communicator.  A call the library rejects leaves no request behind.
@np 4
@exit 0
@case all
@expect-count 1 Warning from rank 0(Thread: 0) with  Text: WARNING: MPI_Isend: Count = 0!
@expect-count 1 Warning from rank 1(Thread: 0) with  Text: WARNING: MPI_Irecv: Count = 0!
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Ibsend: Count = -3 less than 0 !
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Isend: datatype is not valid!
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR MPI_Isend: Rank of destination = MPI_ANY_SOURCE !
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Rsend_init: Rank of destination = -7 less than 0 !
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Issend: Rank of destination is out of communicator: rank = 3, size of communicator = 3
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Irecv: Rank of source is out of communicator: rank = 3, size of communicator = 3
@expect-count 1 Warning from rank 1(Thread: 0) with  Text: WARNING: MPI_Recv_init: Use of MPI_ANY_SOURCE may cause race conditions!
@expect-count 1 Note from rank 0(Thread: 0) with  Text: NOTE: MPI_Isend: Rank of destination = MPI_PROC_NULL !
@expect-count 1 Note from rank 0(Thread: 0) with  Text: NOTE: MPI_Irecv: Source = MPI_PROC_NULL !
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Isend: Tag = -2 less than 0!
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Ssend_init: Tag is MPI_ANY_TAG!
@expect-count 1 Warning from rank 0(Thread: 0) with  Text: WARNING: MPI_Isend: Tag = 40000 greater than 32767 ! MPI only guarantees tags up to this.
@regex WARNING: MPI_Isend: Tag = 40000 greater than 32767 ! MPI only guarantees tags up to this.\nTHIS implementation allows tags up to [0-9]+\.\n
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Send_init: Communicator is MPI_COMM_NULL!
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Irecv :Communicator is not valid!
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Isend: Rank of destination is out of communicator: rank = 2, size of communicator = 2
@expect-count 11 Error from rank
@reject Rank of source is out of communicator: rank = 0
@reject Requests!
@reject Request is still in use
@case errors_only
@env TEPLAX_DEBUG_MODE=0
@expect-count 11 Error from rank
@reject Warning from rank
@reject Text: NOTE: MPI_
@case fortran
@env TEPLAX_INTERFACE_MODE=1
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_ISSEND: Rank of destination is out of communicator: rank = 3, size of communicator = 3
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_SSEND_INIT: Tag is MPI_ANY_TAG!
*/
#include "teplax.h"

int main(int argc, char** argv) {
    int rank = -1, x = 1, y = 0;
    MPI_Request r;
    MPI_Comm unknown, local, inter;
    MPI_Datatype unregistered;
    MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    /* Handles made while checking is off: the checks do not know them. */
    teplax_set_state(1);
    MPI_Comm_dup(MPI_COMM_SELF, &unknown);
    MPI_Comm_set_errhandler(unknown, MPI_ERRORS_RETURN);
    MPI_Type_contiguous(1, MPI_INT, &unregistered);
    MPI_Type_commit(&unregistered);
    teplax_set_state(0);
    MPI_Comm_split(MPI_COMM_WORLD, rank == 0 ? 0 : 1, rank, &local);
    MPI_Intercomm_create(local, 0, MPI_COMM_WORLD, rank == 0 ? 1 : 0, 77, &inter);
    MPI_Comm_set_errhandler(inter, MPI_ERRORS_RETURN);

    if (rank == 0) {
        MPI_Isend(&x, 0, MPI_INT, 1, 1, MPI_COMM_WORLD, &r);
        MPI_Wait(&r, MPI_STATUS_IGNORE);
        MPI_Ibsend(&x, -3, MPI_INT, 1, 2, MPI_COMM_WORLD, &r);
        MPI_Isend(&x, 1, unregistered, 1, 3, MPI_COMM_WORLD, &r);
        MPI_Wait(&r, MPI_STATUS_IGNORE);
        MPI_Isend(&x, 1, MPI_INT, MPI_ANY_SOURCE, 4, MPI_COMM_WORLD, &r);
        MPI_Rsend_init(&x, 1, MPI_INT, -7, 4, MPI_COMM_WORLD, &r);
        MPI_Issend(&x, 1, MPI_INT, 3, 4, MPI_COMM_WORLD, &r);
        MPI_Irecv(&y, 1, MPI_INT, 3, 4, MPI_COMM_WORLD, &r);
        MPI_Isend(&x, 1, MPI_INT, MPI_PROC_NULL, 5, MPI_COMM_WORLD, &r);
        MPI_Wait(&r, MPI_STATUS_IGNORE);
        MPI_Irecv(&y, 1, MPI_INT, MPI_PROC_NULL, 5, MPI_COMM_WORLD, &r);
        MPI_Wait(&r, MPI_STATUS_IGNORE);
        MPI_Isend(&x, 1, MPI_INT, 1, -2, MPI_COMM_WORLD, &r);
        MPI_Ssend_init(&x, 1, MPI_INT, 1, MPI_ANY_TAG, MPI_COMM_WORLD, &r);
        MPI_Isend(&x, 1, MPI_INT, 1, 40000, MPI_COMM_WORLD, &r);
        MPI_Wait(&r, MPI_STATUS_IGNORE);
        MPI_Send_init(&x, 1, MPI_INT, 1, 6, MPI_COMM_NULL, &r);
        /* A receive on a communicator the checks do not know still runs. */
        MPI_Irecv(&y, 1, MPI_INT, 0, 7, unknown, &r);
        teplax_set_state(1);
        MPI_Send(&x, 1, MPI_INT, 0, 7, unknown);
        teplax_set_state(0);
        MPI_Wait(&r, MPI_STATUS_IGNORE);
        /* Rank 0 alone forms its group: the remote group has two ranks. */
        MPI_Isend(&x, 1, MPI_INT, 0, 8, inter, &r);
        MPI_Wait(&r, MPI_STATUS_IGNORE);
        MPI_Isend(&x, 1, MPI_INT, 2, 8, inter, &r);
    } else if (rank == 1) {
        MPI_Irecv(&y, 0, MPI_INT, 0, 1, MPI_COMM_WORLD, &r);
        MPI_Wait(&r, MPI_STATUS_IGNORE);
        MPI_Recv(&y, 1, MPI_INT, 0, 3, MPI_COMM_WORLD, MPI_STATUS_IGNORE);
        MPI_Recv_init(&y, 1, MPI_INT, MPI_ANY_SOURCE, 40000, MPI_COMM_WORLD, &r);
        MPI_Start(&r);
        MPI_Wait(&r, MPI_STATUS_IGNORE);
        MPI_Request_free(&r);
        MPI_Recv(&y, 1, MPI_INT, 0, 8, inter, MPI_STATUS_IGNORE);
    }
    MPI_Barrier(MPI_COMM_WORLD);
    MPI_Comm_free(&inter);
    MPI_Comm_free(&local);
    teplax_set_state(1);
    MPI_Comm_free(&unknown);
    MPI_Type_free(&unregistered);
    teplax_set_state(0);
    MPI_Finalize();
    return 0;
}
