/* The send-receive and probe copies of the point-to-point checks, each with
 * its own texts: ranks 0 and 1 swap empty messages, then make one bad call
 * after the other (each fails in the library or exchanges with itself, so
 * that none waits).  (A probe on MPI_COMM_NULL would end the job inside
 * Open MPI whatever the error handler; the unit tests cover its finding.)
@np 3
@exit 0
@case all
@expect-count 2 Text: WARNING: MPI_Sendrecv: Send count= 0!
@expect-count 2 Text: WARNING: MPI_Sendrecv: Receive count = 0!
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Sendrecv: Send tag = -5 less than 0!
@expect-count 1 Note from rank 0(Thread: 0) with  Text: NOTE: MPI_Sendrecv: Rank of destination = MPI_PROC_NULL !
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Sendrecv: Rank of destination is out of communicator: rank = 2, size of communicator = 2
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR MPI_Sendrecv: Rank of destination = MPI_ANY_SOURCE !
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Sendrecv: recvtype is MPI_DATATYPE_NULL!
@expect-count 1 Warning from rank 0(Thread: 0) with  Text: WARNING: MPI_Sendrecv: Receive tag = 32768 greater 32767 ! MPI only guarantees tags up to this.
@expect-count 1 Warning from rank 0(Thread: 0) with  Text: WARNING: MPI_Sendrecv: Send tag = 32768 greater than 32767 ! MPI only guarantees tags up to this.
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Sendrecv: Communicator is MPI_COMM_NULL!
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Sendrecv_replace: datatype (sendtype) is MPI_DATATYPE_NULL!
@expect-count 1 Warning from rank 1(Thread: 0) with  Text: WARNING: MPI_Probe: Use of MPI_ANY_SOURCE may cause race conditions!
@expect-count 1 Note from rank 1(Thread: 0) with  Text: NOTE: MPI_Iprobe: Source = MPI_PROC_NULL !
@expect-count 1 Error from rank 1(Thread: 0) with  Text: ERROR: MPI_Probe: Rank of source is out of communicator: rank = 2, size of communicator = 2
@expect-count 1 Error from rank 1(Thread: 0) with  Text: ERROR: MPI_Iprobe: Rank of source = -5 less than 0 !
@expect-count 1 Error from rank 1(Thread: 0) with  Text: ERROR: MPI_Iprobe: Tag = -2 less than 0!
@expect-count 1 Warning from rank 1(Thread: 0) with  Text: WARNING: MPI_Iprobe: Tag = 40000 greater than 32767 ! MPI only guarantees tags up to this.
@expect-count 9 Error from rank
@reject pending messages
@case nothing
@env TEPLAX_DEBUG_MODE=-1
@reject Error from rank
@reject Warning from rank
@reject Text: NOTE: MPI_
*/
#include "teplax.h"

int main(int argc, char** argv) {
    int rank = -1, other, flag = 0, buf[2] = {0, 0}, in[2] = {0, 0};
    MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    other = 1 - rank;

    MPI_Sendrecv(buf, 0, MPI_INT, other, 1, in, 0, MPI_INT, other, 1, MPI_COMM_WORLD, MPI_STATUS_IGNORE);
    if (rank == 0) {
        MPI_Sendrecv(buf, 1, MPI_INT, MPI_PROC_NULL, -5, in, 1, MPI_INT, 0, 1, MPI_COMM_WORLD, MPI_STATUS_IGNORE);
        MPI_Sendrecv(buf, 1, MPI_INT, 2, 1, in, 1, MPI_INT, 0, 1, MPI_COMM_WORLD, MPI_STATUS_IGNORE);
        MPI_Sendrecv(buf, 1, MPI_INT, MPI_ANY_SOURCE, 1, in, 1, MPI_INT, 0, 1, MPI_COMM_WORLD, MPI_STATUS_IGNORE);
        MPI_Sendrecv(buf, 1, MPI_INT, 0, 1, in, 1, MPI_DATATYPE_NULL, 0, 1, MPI_COMM_WORLD, MPI_STATUS_IGNORE);
        MPI_Sendrecv(buf, 1, MPI_INT, 0, 32768, in, 1, MPI_INT, 0, 32768, MPI_COMM_WORLD, MPI_STATUS_IGNORE);
        MPI_Sendrecv(buf, 1, MPI_INT, 0, 1, in, 1, MPI_INT, 0, 1, MPI_COMM_NULL, MPI_STATUS_IGNORE);
        MPI_Sendrecv_replace(buf, 1, MPI_DATATYPE_NULL, 0, 1, 0, 1, MPI_COMM_WORLD, MPI_STATUS_IGNORE);
        MPI_Send(buf, 1, MPI_INT, 1, 7, MPI_COMM_WORLD);
    } else {
        MPI_Probe(MPI_ANY_SOURCE, MPI_ANY_TAG, MPI_COMM_WORLD, MPI_STATUS_IGNORE);
        MPI_Recv(in, 1, MPI_INT, 0, 7, MPI_COMM_WORLD, MPI_STATUS_IGNORE);
        MPI_Iprobe(MPI_PROC_NULL, 0, MPI_COMM_WORLD, &flag, MPI_STATUS_IGNORE);
        MPI_Probe(2, 0, MPI_COMM_WORLD, MPI_STATUS_IGNORE);
        MPI_Iprobe(-5, 0, MPI_COMM_WORLD, &flag, MPI_STATUS_IGNORE);
        MPI_Iprobe(0, -2, MPI_COMM_WORLD, &flag, MPI_STATUS_IGNORE);
        MPI_Iprobe(0, 40000, MPI_COMM_WORLD, &flag, MPI_STATUS_IGNORE);
    }
    MPI_Finalize();
    return 0;
}
