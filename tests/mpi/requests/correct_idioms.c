/* Correct programs that hold their requests as values, the way programs
 * do, must draw no error and no warning: a handle copied and completed
 * through the copy; a scratch variable copied into an array; a request
 * returned by value from a helper; an array moved by realloc; MPI_Waitany
 * and MPI_Waitsome loops that end on MPI_UNDEFINED; MPI_Testany and
 * MPI_Testsome polling; MPI_Waitall with null slots; persistent requests
 * started and completed twenty times with MPI_Startall and MPI_Waitall, then
 * waited for inactive and freed; four concurrent sends to MPI_PROC_NULL;
 * the free of an active send; a receive cancelled and waited for, one
 * cancelled and freed, a started persistent receive cancelled and freed (the
 * free completes a cancelled request); calls on no requests at
 * all (with null arrays too); a send the library rejects, then the variable
 * used again.  Both application ranks run every idiom against each other.
@np 3
@exit 0
@no-findings
@reject Argument: request
@reject Requests!
@case plain
@expect-count 2 Text: Note: The minimal threadlevel required by this run was: MPI_THREAD_SINGLE
@case with_locations
@args locations
@reject Requests left
@expect-count 2 Text: Note: The minimal threadlevel required by this run was: MPI_THREAD_SINGLE
@case usage_curves_written
@file Teplax_ress_request_usage.0.mdg
@file-expect Teplax_ress_request_usage.0.mdg #Time	Resources-Used
*/
#include <stdlib.h>
#include <string.h>

#include "teplax.h"

#define N 8

static int loc; /* 1: every call carries its line */
#define CALL(name, ...) \
    (loc ? MPI_SOURCEINFO_##name(__VA_ARGS__, __LINE__, (char*)"correct_idioms.c") : MPI_##name(__VA_ARGS__))

static MPI_Comm comm;
static int other;

/* A request made in a helper and handed back by value. */
static MPI_Request post_receive(int* into, int tag) {
    MPI_Request r;
    CALL(Irecv, into, 1, MPI_INT, other, tag, comm, &r);
    return r;
}

int main(int argc, char** argv) {
    int rank = -1, i, round, index, flag, outcount, done, indices[N], in[N], out[N];
    MPI_Request r, copy, scratch, reqs[N], *moved, persistent[2];
    MPI_Status statuses[N];
    loc = argc > 1 && strcmp(argv[1], "locations") == 0;
    if (loc)
        MPI_SOURCEINFO_Init(&argc, &argv, __LINE__, (char*)"correct_idioms.c");
    else
        MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    CALL(Comm_rank, MPI_COMM_WORLD, &rank);
    CALL(Comm_dup, MPI_COMM_WORLD, &comm);
    other = 1 - rank;
    for (i = 0; i < N; ++i) out[i] = rank * 100 + i;

    /* A handle copy: the request completes through the copy. */
    CALL(Irecv, &in[0], 1, MPI_INT, other, 1, comm, &r);
    copy = r;
    CALL(Send, &out[0], 1, MPI_INT, other, 1, comm);
    CALL(Wait, &copy, MPI_STATUS_IGNORE);

    /* A scratch variable copied into an array, for receives and for
     * synchronous sends (requests the library keeps until they match). */
    for (i = 0; i < N / 2; ++i) {
        CALL(Irecv, &in[i], 1, MPI_INT, other, 10 + i, comm, &scratch);
        reqs[i] = scratch;
    }
    for (i = N / 2; i < N; ++i) {
        CALL(Issend, &out[i], 1, MPI_INT, other, 10 + i - N / 2, comm, &scratch);
        reqs[i] = scratch;
    }
    CALL(Waitall, N, reqs, statuses);

    /* Requests returned by value. */
    for (i = 0; i < N; ++i) reqs[i] = post_receive(&in[i], 20 + i);
    for (i = 0; i < N; ++i) CALL(Send, &out[i], 1, MPI_INT, other, 20 + i, comm);
    CALL(Waitall, N, reqs, MPI_STATUSES_IGNORE);

    /* An array moved by realloc (and once more by hand, should realloc
     * have grown it in place). */
    moved = malloc(2 * sizeof(MPI_Request));
    CALL(Irecv, &in[0], 1, MPI_INT, other, 30, comm, &moved[0]);
    CALL(Issend, &out[0], 1, MPI_INT, other, 30, comm, &moved[1]);
    moved = realloc(moved, 4096 * sizeof(MPI_Request));
    {
        MPI_Request* fresh = malloc(2 * sizeof(MPI_Request));
        memcpy(fresh, moved, 2 * sizeof(MPI_Request));
        memset(moved, 0, 2 * sizeof(MPI_Request));
        free(moved);
        moved = fresh;
    }
    CALL(Waitall, 2, moved, MPI_STATUSES_IGNORE);
    free(moved);

    /* MPI_Waitany and MPI_Waitsome until MPI_UNDEFINED. */
    for (i = 0; i < N; ++i) CALL(Irecv, &in[i], 1, MPI_INT, other, 40 + i, comm, &reqs[i]);
    for (i = 0; i < N; ++i) CALL(Send, &out[i], 1, MPI_INT, other, 40 + i, comm);
    for (;;) {
        CALL(Waitany, N, reqs, &index, MPI_STATUS_IGNORE);
        if (index == MPI_UNDEFINED) break;
    }
    for (i = 0; i < N; ++i) CALL(Irecv, &in[i], 1, MPI_INT, other, 50 + i, comm, &reqs[i]);
    for (i = 0; i < N; ++i) CALL(Send, &out[i], 1, MPI_INT, other, 50 + i, comm);
    do CALL(Waitsome, N, reqs, &outcount, indices, statuses);
    while (outcount != MPI_UNDEFINED);

    /* MPI_Testany and MPI_Testsome polling, also past the last request. */
    for (i = 0; i < N; ++i) CALL(Irecv, &in[i], 1, MPI_INT, other, 60 + i, comm, &reqs[i]);
    for (i = 0; i < N; ++i) CALL(Send, &out[i], 1, MPI_INT, other, 60 + i, comm);
    for (done = 0; done < N;) {
        CALL(Testany, N, reqs, &index, &flag, MPI_STATUS_IGNORE);
        if (flag && index != MPI_UNDEFINED) ++done;
    }
    CALL(Testany, N, reqs, &index, &flag, MPI_STATUS_IGNORE);
    for (i = 0; i < N; ++i) CALL(Irecv, &in[i], 1, MPI_INT, other, 70 + i, comm, &reqs[i]);
    for (i = 0; i < N; ++i) CALL(Send, &out[i], 1, MPI_INT, other, 70 + i, comm);
    do CALL(Testsome, N, reqs, &outcount, indices, statuses);
    while (outcount != MPI_UNDEFINED);
    CALL(Irecv, &in[0], 1, MPI_INT, other, 79, comm, &r);
    CALL(Send, &out[0], 1, MPI_INT, other, 79, comm);
    for (flag = 0; !flag;) CALL(Test, &r, &flag, MPI_STATUS_IGNORE);
    CALL(Test, &r, &flag, MPI_STATUS_IGNORE);

    /* MPI_Waitall with null slots. */
    for (i = 0; i < N; ++i) reqs[i] = MPI_REQUEST_NULL;
    CALL(Irecv, &in[1], 1, MPI_INT, other, 80, comm, &reqs[1]);
    CALL(Irecv, &in[5], 1, MPI_INT, other, 81, comm, &reqs[5]);
    CALL(Send, &out[0], 1, MPI_INT, other, 80, comm);
    CALL(Send, &out[1], 1, MPI_INT, other, 81, comm);
    CALL(Waitall, N, reqs, MPI_STATUSES_IGNORE);
    CALL(Wait, &reqs[0], MPI_STATUS_IGNORE);
    for (flag = 0; !flag;) CALL(Testall, N, reqs, &flag, MPI_STATUSES_IGNORE);

    /* Persistent requests, started twenty times, waited for once more while
     * inactive, then freed. */
    CALL(Recv_init, &in[0], 1, MPI_INT, other, 90, comm, &persistent[0]);
    CALL(Send_init, &out[0], 1, MPI_INT, other, 90, comm, &persistent[1]);
    for (round = 0; round < 20; ++round) {
        CALL(Startall, 2, persistent);
        if (round % 2)
            CALL(Waitall, 2, persistent, MPI_STATUSES_IGNORE);
        else
            do CALL(Waitsome, 2, persistent, &outcount, indices, statuses);
            while (outcount != MPI_UNDEFINED);
    }
    CALL(Start, &persistent[0]);
    CALL(Start, &persistent[1]);
    for (flag = 0; !flag;) CALL(Testall, 2, persistent, &flag, MPI_STATUSES_IGNORE);
    CALL(Waitall, 2, persistent, MPI_STATUSES_IGNORE);
    CALL(Waitany, 2, persistent, &index, MPI_STATUS_IGNORE);
    CALL(Wait, &persistent[0], MPI_STATUS_IGNORE);
    CALL(Request_free, &persistent[0]);
    CALL(Request_free, &persistent[1]);

    /* Four concurrent sends to MPI_PROC_NULL, and a receive from it. */
    for (i = 0; i < 4; ++i) CALL(Isend, &out[i], 1, MPI_INT, MPI_PROC_NULL, 100, comm, &reqs[i]);
    CALL(Irecv, &in[0], 1, MPI_INT, MPI_PROC_NULL, 100, comm, &reqs[4]);
    CALL(Waitall, 5, reqs, MPI_STATUSES_IGNORE);

    /* The free of an active send: the message still goes out. */
    CALL(Issend, &out[0], 1, MPI_INT, other, 110, comm, &r);
    CALL(Request_free, &r);
    CALL(Recv, &in[0], 1, MPI_INT, other, 110, comm, MPI_STATUS_IGNORE);
    CALL(Isend, &out[0], 1, MPI_INT, other, 111, comm, &r);
    CALL(Request_free, &r);
    CALL(Recv, &in[0], 1, MPI_INT, other, 111, comm, MPI_STATUS_IGNORE);

    /* A receive that no message will match, cancelled. */
    {
        MPI_Status status;
        CALL(Irecv, &in[0], 1, MPI_INT, other, 130, comm, &r);
        CALL(Cancel, &r);
        CALL(Wait, &r, &status);
        CALL(Test_cancelled, &status, &flag);
        CALL(Irecv, &in[0], 1, MPI_INT, other, 131, comm, &r);
        CALL(Cancel, &r);
        CALL(Request_free, &r);
        CALL(Recv_init, &in[0], 1, MPI_INT, other, 132, comm, &persistent[0]);
        CALL(Start, &persistent[0]);
        CALL(Cancel, &persistent[0]);
        CALL(Request_free, &persistent[0]);
    }

    /* No requests at all. */
    CALL(Waitall, 0, reqs, MPI_STATUSES_IGNORE);
    CALL(Testall, 0, reqs, &flag, MPI_STATUSES_IGNORE);
    CALL(Startall, 0, reqs);
    CALL(Waitany, 0, reqs, &index, MPI_STATUS_IGNORE);
    CALL(Testany, 0, reqs, &index, &flag, MPI_STATUS_IGNORE);
    CALL(Waitsome, 0, reqs, &outcount, indices, MPI_STATUSES_IGNORE);
    CALL(Testsome, 0, reqs, &outcount, indices, MPI_STATUSES_IGNORE);
    /* Nothing is read of an array of no requests: it may be null. */
    CALL(Waitall, 0, NULL, MPI_STATUSES_IGNORE);
    CALL(Testall, 0, NULL, &flag, MPI_STATUSES_IGNORE);
    CALL(Waitany, 0, NULL, &index, MPI_STATUS_IGNORE);
    CALL(Testany, 0, NULL, &index, &flag, MPI_STATUS_IGNORE);
    CALL(Waitsome, 0, NULL, &outcount, indices, MPI_STATUSES_IGNORE);
    CALL(Testsome, 0, NULL, &outcount, indices, MPI_STATUSES_IGNORE);

    /* A send the library rejects (no buffer), then the variable used for a
     * correct one. */
    r = MPI_REQUEST_NULL;
    CALL(Isend, NULL, 1, MPI_INT, other, 120, comm, &r);
    CALL(Issend, &out[0], 1, MPI_INT, other, 120, comm, &r);
    CALL(Recv, &in[0], 1, MPI_INT, other, 120, comm, MPI_STATUS_IGNORE);
    CALL(Wait, &r, MPI_STATUS_IGNORE);

    CALL(Barrier, comm);
    CALL(Comm_free, &comm);
    if (loc)
        MPI_SOURCEINFO_Finalize(__LINE__, (char*)"correct_idioms.c");
    else
        MPI_Finalize();
    return 0;
}
