/* Requests that calls the checker passes through make are entered when the
 * call returns, and the checked waits, tests and frees retire them like the
 * others, also when the library hands them a value that a checked request
 * had before: a matched receive (MPI_Mprobe, MPI_Imrecv) after a checked
 * receive was completed, the non-blocking collectives, MPI_Comm_idup,
 * MPI_Rput and MPI_Rget on a window, MPI_File_iwrite_at and
 * MPI_File_iread_at, a generalised request, each completed with MPI_Wait,
 * MPI_Waitall, MPI_Test or MPI_Waitany, and one freed.  A correct program:
 * no error, no warning, nothing left at MPI_Finalize.
@np 3
@exit 0
@no-findings
@reject does not exist
@reject Requests!
@case plain
@expect-count 2 Text: Note: The minimal threadlevel required by this run was: MPI_THREAD_SINGLE
@case with_locations
@args locations
@expect-count 2 Text: Note: The minimal threadlevel required by this run was: MPI_THREAD_SINGLE
*/
#include <stdio.h>
#include <string.h>

#include "teplax.h"

static int loc; /* 1: every checked call carries its line */
#define CALL(name, ...) \
    (loc ? MPI_SOURCEINFO_##name(__VA_ARGS__, __LINE__, (char*)"passed_requests.c") : MPI_##name(__VA_ARGS__))

static int query(void* extra, MPI_Status* status) {
    (void)extra;
    MPI_Status_set_elements(status, MPI_BYTE, 0);
    MPI_Status_set_cancelled(status, 0);
    status->MPI_SOURCE = MPI_UNDEFINED;
    status->MPI_TAG = MPI_UNDEFINED;
    return MPI_SUCCESS;
}
static int release(void* extra) {
    (void)extra;
    return MPI_SUCCESS;
}
static int cancel(void* extra, int complete) {
    (void)extra;
    (void)complete;
    return MPI_SUCCESS;
}

int main(int argc, char** argv) {
    int rank = -1, other, x = 0, y = 0, sum = 0, flag = 0, index = 0, round, window[4] = {0, 0, 0, 0};
    int got[2] = {0, 0};
    MPI_Request r, reqs[3];
    MPI_Message message;
    MPI_Comm dup;
    MPI_Win win;
    MPI_File file;
    char name[64];
    loc = argc > 1 && strcmp(argv[1], "locations") == 0;
    if (loc)
        MPI_SOURCEINFO_Init(&argc, &argv, __LINE__, (char*)"passed_requests.c");
    else
        MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    CALL(Comm_rank, MPI_COMM_WORLD, &rank);
    other = 1 - rank;
    x = rank + 1;

    for (round = 0; round < 3; ++round) {
        /* A checked receive completes, and its value goes back to the
         * library, which hands it to the matched receive next. */
        CALL(Irecv, &y, 1, MPI_INT, other, 1, MPI_COMM_WORLD, &r);
        CALL(Send, &x, 1, MPI_INT, other, 1, MPI_COMM_WORLD);
        CALL(Wait, &r, MPI_STATUS_IGNORE);
        CALL(Send, &x, 1, MPI_INT, other, 2, MPI_COMM_WORLD);
        MPI_Mprobe(other, 2, MPI_COMM_WORLD, &message, MPI_STATUS_IGNORE);
        MPI_Imrecv(&y, 1, MPI_INT, &message, &r);
        CALL(Wait, &r, MPI_STATUS_IGNORE);

        /* Non-blocking collectives. */
        MPI_Ibarrier(MPI_COMM_WORLD, &reqs[0]);
        MPI_Iallreduce(&x, &sum, 1, MPI_INT, MPI_SUM, MPI_COMM_WORLD, &reqs[1]);
        MPI_Ibcast(&y, 1, MPI_INT, 0, MPI_COMM_WORLD, &reqs[2]);
        CALL(Waitall, 3, reqs, MPI_STATUSES_IGNORE);
        if (sum != 3) printf("wrong sum %d\n", sum);
        MPI_Ibarrier(MPI_COMM_WORLD, &r);
        for (flag = 0; !flag;) CALL(Test, &r, &flag, MPI_STATUS_IGNORE);
    }

    MPI_Comm_idup(MPI_COMM_WORLD, &dup, &r);
    CALL(Wait, &r, MPI_STATUS_IGNORE);
    CALL(Comm_free, &dup);

    /* One-sided operations with a request. */
    MPI_Win_create(window, sizeof window, sizeof(int), MPI_INFO_NULL, MPI_COMM_WORLD, &win);
    MPI_Win_lock_all(0, win);
    MPI_Rput(&x, 1, MPI_INT, other, rank, 1, MPI_INT, win, &reqs[0]);
    MPI_Rget(&got[0], 1, MPI_INT, rank, 2, 1, MPI_INT, win, &reqs[1]);
    for (round = 0; round < 2; ++round) CALL(Waitany, 2, reqs, &index, MPI_STATUS_IGNORE);
    MPI_Win_unlock_all(win);
    MPI_Win_free(&win);

    /* Non-blocking file access, each process in a file of its own. */
    snprintf(name, sizeof name, "passed_requests.%d.tmp", rank);
    MPI_File_open(MPI_COMM_SELF, name, MPI_MODE_CREATE | MPI_MODE_RDWR | MPI_MODE_DELETE_ON_CLOSE, MPI_INFO_NULL,
                  &file);
    MPI_File_iwrite_at(file, 0, &x, 1, MPI_INT, &r);
    CALL(Wait, &r, MPI_STATUS_IGNORE);
    MPI_File_iread_at(file, 0, &got[1], 1, MPI_INT, &r);
    CALL(Wait, &r, MPI_STATUS_IGNORE);
    MPI_File_close(&file);
    if (got[1] != x) printf("read %d, not %d\n", got[1], x);

    /* A generalised request, completed by the program; another freed. */
    MPI_Grequest_start(query, release, cancel, NULL, &r);
    MPI_Grequest_complete(r);
    CALL(Wait, &r, MPI_STATUS_IGNORE);
    MPI_Grequest_start(query, release, cancel, NULL, &r);
    MPI_Grequest_complete(r);
    CALL(Request_free, &r);

    CALL(Barrier, MPI_COMM_WORLD);
    if (loc)
        MPI_SOURCEINFO_Finalize(__LINE__, (char*)"passed_requests.c");
    else
        MPI_Finalize();
    return 0;
}
