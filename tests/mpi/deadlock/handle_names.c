/* The server's echoes of a call name its handles as the client does:
 * the trace at level 2 and the last calls of a deadlock report.
@np 3
@exit timeout
@seconds 6
@expect-count 1 Error global message with  Text: WARNING: all clients are pending!
@regex timestamp \d+: MPI_Allreduce\(\*sendbuf, \*recvbuf, count = 1, datatype = MPI_INT, op = MPI_SUM, comm = MPI_COMM_WORLD\)
@regex timestamp \d+: MPI_Barrier\(comm = MPI_COMM_SELF\)
@regex timestamp \d+: MPI_Reduce\(\*sendbuf, \*recvbuf, count = 1, datatype = non-predefined datatype, op = non-predefined operator, root = 0, comm = MPI_COMM_WORLD\)
@regex timestamp \d+: MPI_Recv\(\*buf, count = 1, datatype = MPI_DOUBLE, source = \d, tag = 4, comm = self-defined communicator, \*status\)
@reject comm = MPI_COMM_NULL
@reject datatype = MPI_DATATYPE_NULL
@case deadlock_report
@case trace_echo
@env TEPLAX_TRACE_CALLS=2
@expect On Call: MPI_Allreduce(*sendbuf, *recvbuf, count = 1, datatype = MPI_INT, op = MPI_SUM, comm = MPI_COMM_WORLD)
@expect On Call: MPI_Barrier(comm = MPI_COMM_SELF)
@expect On Call: MPI_Comm_dup(comm = MPI_COMM_WORLD, *newcomm)
*/
#include "teplax.h"

static void add_pairs(void* in, void* inout, int* len, MPI_Datatype* type) {
    int i;
    (void)type;
    for (i = 0; i < 2 * *len; ++i) ((int*)inout)[i] += ((int*)in)[i];
}

int main(int argc, char** argv) {
    int rank = -1, x = 1, y = 0, pair[2] = {1, 2}, sum[2];
    double d = 0;
    MPI_Comm dup;
    MPI_Datatype two;
    MPI_Op op;
    MPI_Status status;
    MPI_Init(&argc, &argv);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Allreduce(&x, &y, 1, MPI_INT, MPI_SUM, MPI_COMM_WORLD);
    MPI_Barrier(MPI_COMM_SELF);
    MPI_Type_contiguous(2, MPI_INT, &two);
    MPI_Type_commit(&two);
    MPI_Op_create(add_pairs, 1, &op);
    MPI_Reduce(pair, sum, 1, two, op, 0, MPI_COMM_WORLD);
    MPI_Comm_dup(MPI_COMM_WORLD, &dup);
    /* Both wait for the other on the duplicate. */
    MPI_Recv(&d, 1, MPI_DOUBLE, 1 - rank, 4, dup, &status);
    MPI_Finalize();
    return 0;
}
