/* A table of bad blocking point-to-point calls, one row each: rank 0 makes
 * the sends, rank 1 the receives (and takes every message that really goes
 * out).  Each case checks the type and text of the findings and the gates
 * of TEPLAX_DEBUG_MODE.  With "fortran" the rows judge datatypes as the
 * Fortran interface does.
@np 3
@exit 0
@case all
@expect-count 1 Warning from rank 0(Thread: 0) with  Text: WARNING: MPI_Send: Send count = 0!
@expect-count 1 Warning from rank 1(Thread: 0) with  Text: WARNING: MPI_Recv: Receive count = 0!
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Send: Send count = -3 less than 0 !
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Send: datatype is not valid!
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Send: datatype is MPI_DATATYPE_NULL!
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Send: datatype is Fortran-Type!
@expect-count 1 Warning from rank 0(Thread: 0) with  Text: WARNING: MPI_Send: datatype is for reduction functions (C)!
@expect-count 1 Warning from rank 0(Thread: 0) with  Text: WARNING: MPI_Send: datatype is only optional!
@expect-count 1 Note from rank 0(Thread: 0) with  Text: NOTE: MPI_Send: Rank of destination = MPI_PROC_NULL !
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR MPI_Send: Rank of destination = MPI_ANY_SOURCE !
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Send: Rank of destination = -5 less than 0 !
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Ssend: Rank is out of communicator: rank = 2, size of communicator = 2
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: Tag = -2 less than 0!
@expect-count 2 with  Text: WARNING: Tag = 40000 greater then 32767 ! MPI only guarantees tags up to this.
@regex WARNING: Tag = 40000 greater then 32767 ! MPI only guarantees tags up to this.\nTHIS implementation allows tags up to [0-9]+\.\n
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Send: Communicator is MPI_COMM_NULL!
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Bsend :Communicator is not valid!
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Recv :Communicator is not valid!
@expect-count 1 Warning from rank 1(Thread: 0) with  Text: WARNING: MPI_Recv: Use of MPI_ANY_SOURCE may cause race conditions!
@expect-count 1 Note from rank 1(Thread: 0) with  Text: NOTE: MPI_Recv: Source = MPI_PROC_NULL !
@expect-count 1 Error from rank 1(Thread: 0) with  Text: ERROR: MPI_Recv: Rank of source = -7 less than 0 !
@expect-count 12 Error from rank
@reject pending messages
@case no_notes
@env TEPLAX_DEBUG_MODE=1
@expect-count 12 Error from rank
@expect WARNING: MPI_Send: Send count = 0!
@reject Text: NOTE: MPI_
@case errors_only
@env TEPLAX_DEBUG_MODE=0
@expect-count 12 Error from rank
@expect ERROR: Tag = -2 less than 0!
@reject Warning from rank
@reject Text: NOTE: MPI_
@case nothing
@env TEPLAX_DEBUG_MODE=-1
@reject Error from rank
@reject Warning from rank
@reject Text: NOTE: MPI_
@case fortran
@args fortran
@env TEPLAX_INTERFACE_MODE=1
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_SEND: datatype is C-Type!
@expect-count 1 Warning from rank 0(Thread: 0) with  Text: WARNING: MPI_SEND: datatype is for reduction functions (Fortran)!
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_SEND: datatype is optional C-Type!
@expect-count 1 Warning from rank 0(Thread: 0) with  Text: WARNING: MPI_SEND: datatype is only optional!
@expect-count 2 with  Text: ERROR: MPI_SEND
@expect-count 2 with  Text: WARNING: MPI_SEND
@reject MPI_RECV: datatype
*/
#include <string.h>

#include "teplax.h"

enum Kind { SEND, BSEND, RSEND, SSEND, RECV };
enum Type { INT, UNKNOWN, NULLTYPE, INTEGER, TWOINT, LONGLONG, BYTE, TWOINTEGER, INTEGER1 };
enum Comm { WORLD, NULLCOMM, OTHER };

struct Row {
    int rank; /* who makes the call */
    enum Kind kind;
    int count;
    enum Type type;
    int peer;
    int tag;
    enum Comm comm;
};

static const struct Row c_rows[] = {
    {0, SEND, 0, INT, 1, 1, WORLD},       {1, RECV, 0, INT, 0, 1, WORLD},
    {0, SEND, -3, INT, 1, 2, WORLD},      {0, SEND, 1, UNKNOWN, 1, 3, WORLD},
    {1, RECV, 2, INT, 0, 3, WORLD},       {0, SEND, 1, NULLTYPE, 1, 4, WORLD},
    {0, SEND, 1, INTEGER, 1, 5, WORLD},   {1, RECV, 1, INT, 0, 5, WORLD},
    {0, SEND, 1, TWOINT, 1, 6, WORLD},    {1, RECV, 2, INT, 0, 6, WORLD},
    {0, SEND, 1, LONGLONG, 1, 7, WORLD},  {1, RECV, 2, INT, 0, 7, WORLD},
    {0, SEND, 1, INT, MPI_PROC_NULL, 8, WORLD},
    {0, SEND, 1, INT, MPI_ANY_SOURCE, 9, WORLD},
    {0, SEND, 1, INT, -5, 10, WORLD},     {0, SSEND, 1, INT, 2, 11, WORLD},
    {0, RSEND, 1, INT, 1, -2, WORLD},     {0, SEND, 1, INT, 1, 40000, WORLD},
    {1, RECV, 1, INT, 0, 40000, WORLD},   {0, SEND, 1, INT, 1, 12, NULLCOMM},
    {0, BSEND, 1, INT, 0, 13, OTHER},     {0, RECV, 1, INT, 0, 13, OTHER},
    {0, SEND, 1, INT, 1, 14, WORLD},      {1, RECV, 1, INT, MPI_ANY_SOURCE, 14, WORLD},
    {1, RECV, 1, INT, MPI_PROC_NULL, 15, WORLD},
    {1, RECV, 1, INT, -7, 16, WORLD},
};

static const struct Row fortran_rows[] = {
    {0, SEND, 1, INT, 1, 1, WORLD},        {1, RECV, 4, BYTE, 0, 1, WORLD},
    {0, SEND, 1, INTEGER, 1, 2, WORLD},    {1, RECV, 4, BYTE, 0, 2, WORLD},
    {0, SEND, 1, TWOINTEGER, 1, 3, WORLD}, {1, RECV, 8, BYTE, 0, 3, WORLD},
    {0, SEND, 1, LONGLONG, 1, 4, WORLD},   {1, RECV, 8, BYTE, 0, 4, WORLD},
    {0, SEND, 1, INTEGER1, 1, 5, WORLD},   {1, RECV, 1, BYTE, 0, 5, WORLD},
};

int main(int argc, char** argv) {
    int rank = -1, i, n, buf[4] = {0, 0, 0, 0};
    const struct Row* rows = c_rows;
    MPI_Datatype types[9], unknown;
    MPI_Comm comms[3];
    static char bsend_space[1024];
    void* detached;
    int detached_size;

    MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    n = (int)(sizeof c_rows / sizeof c_rows[0]);
    if (argc > 1 && strcmp(argv[1], "fortran") == 0) {
        rows = fortran_rows;
        n = (int)(sizeof fortran_rows / sizeof fortran_rows[0]);
    }

    /* Handles the checker never saw made: checking is off meanwhile. */
    teplax_set_state(1);
    MPI_Type_contiguous(2, MPI_INT, &unknown);
    MPI_Type_commit(&unknown);
    MPI_Comm_dup(MPI_COMM_SELF, &comms[OTHER]);
    MPI_Comm_set_errhandler(comms[OTHER], MPI_ERRORS_RETURN);
    MPI_Buffer_attach(bsend_space, sizeof bsend_space);
    teplax_set_state(0);

    types[INT] = MPI_INT;
    types[UNKNOWN] = unknown;
    types[NULLTYPE] = MPI_DATATYPE_NULL;
    types[INTEGER] = MPI_INTEGER;
    types[TWOINT] = MPI_2INT;
    types[LONGLONG] = MPI_LONG_LONG_INT;
    types[BYTE] = MPI_BYTE;
    types[TWOINTEGER] = MPI_2INTEGER;
    types[INTEGER1] = MPI_INTEGER1;
    comms[WORLD] = MPI_COMM_WORLD;
    comms[NULLCOMM] = MPI_COMM_NULL;

    /* All sends first (none of them waits for its receive), then the
     * receives. */
    for (i = 0; i < n; ++i) {
        const struct Row* r = &rows[i];
        MPI_Datatype t = types[r->type];
        MPI_Comm c = comms[r->comm];
        if (r->rank != rank || r->kind == RECV) continue;
        if (r->kind == SEND) MPI_Send(buf, r->count, t, r->peer, r->tag, c);
        if (r->kind == BSEND) MPI_Bsend(buf, r->count, t, r->peer, r->tag, c);
        if (r->kind == RSEND) MPI_Rsend(buf, r->count, t, r->peer, r->tag, c);
        if (r->kind == SSEND) MPI_Ssend(buf, r->count, t, r->peer, r->tag, c);
    }
    for (i = 0; i < n; ++i) {
        const struct Row* r = &rows[i];
        if (r->rank != rank || r->kind != RECV) continue;
        MPI_Recv(buf, r->count, types[r->type], r->peer, r->tag, comms[r->comm], MPI_STATUS_IGNORE);
    }

    teplax_set_state(1);
    MPI_Buffer_detach(&detached, &detached_size);
    MPI_Comm_free(&comms[OTHER]);
    MPI_Type_free(&unknown);
    teplax_set_state(0);
    MPI_Finalize();
    return 0;
}
