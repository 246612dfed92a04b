/* Requests the checker never saw made draw no finding when a checked call
 * waits for them: those of MPI_Ibarrier, MPI_Iallreduce and MPI_Comm_idup
 * (calls it passes through), on the application world and on
 * MPI_COMM_SELF, completed with MPI_Wait, MPI_Waitall, MPI_Waitany and
 * MPI_Test, also when the library hands them the handle it gave a checked
 * send before; and those made while checking was off, also when the
 * library hands out again the handle of a request that a checked call
 * completed before.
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
    (loc ? MPI_SOURCEINFO_##name(__VA_ARGS__, __LINE__, (char*)"unseen_requests.c") : MPI_##name(__VA_ARGS__))

int main(int argc, char** argv) {
    int rank = -1, other, in = 0, sum = 0, sum2 = 0, flag = 0, index = 0, round;
    MPI_Request r, reqs[3];
    MPI_Comm dup;
    loc = argc > 1 && strcmp(argv[1], "locations") == 0;
    if (loc)
        MPI_SOURCEINFO_Init(&argc, &argv, __LINE__, (char*)"unseen_requests.c");
    else
        MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    CALL(Comm_rank, MPI_COMM_WORLD, &rank);
    other = 1 - rank;
    in = rank + 1;

    /* A checked send that the library completes at once: it gets the
     * library's one request for such sends, which MPI_Ibarrier on a single
     * process gets too. */
    CALL(Isend, &in, 1, MPI_INT, other, 9, MPI_COMM_WORLD, &r);
    CALL(Recv, &sum, 1, MPI_INT, other, 9, MPI_COMM_WORLD, MPI_STATUS_IGNORE);
    CALL(Wait, &r, MPI_STATUS_IGNORE);

    MPI_Ibarrier(MPI_COMM_SELF, &r);
    CALL(Wait, &r, MPI_STATUS_IGNORE);
    MPI_Ibarrier(MPI_COMM_WORLD, &r);
    CALL(Wait, &r, MPI_STATUS_IGNORE);
    MPI_Iallreduce(&in, &sum, 1, MPI_INT, MPI_SUM, MPI_COMM_WORLD, &reqs[0]);
    MPI_Iallreduce(&in, &sum2, 1, MPI_INT, MPI_MAX, MPI_COMM_WORLD, &reqs[1]);
    MPI_Ibarrier(MPI_COMM_SELF, &reqs[2]);
    CALL(Waitall, 3, reqs, MPI_STATUSES_IGNORE);
    if (sum != 3 || sum2 != 2) printf("wrong sums %d %d\n", sum, sum2);
    MPI_Ibarrier(MPI_COMM_WORLD, &r);
    for (flag = 0; !flag;) CALL(Test, &r, &flag, MPI_STATUS_IGNORE);
    MPI_Comm_idup(MPI_COMM_WORLD, &dup, &reqs[0]);
    MPI_Ibarrier(MPI_COMM_SELF, &reqs[1]);
    for (round = 0; round < 2; ++round) CALL(Waitany, 2, reqs, &index, MPI_STATUS_IGNORE);
    CALL(Comm_free, &dup);

    /* A request made while checking is off (when MPI_COMM_WORLD is the
     * library's own), waited for with checking on. */
    CALL(Comm_dup, MPI_COMM_WORLD, &dup);
    teplax_set_state(1);
    MPI_Irecv(&in, 1, MPI_INT, other, 1, dup, &r);
    teplax_set_state(0);
    CALL(Send, &in, 1, MPI_INT, other, 1, dup);
    CALL(Wait, &r, MPI_STATUS_IGNORE);

    /* A checked request completes; the library is free to hand its handle
     * to the next request, made while checking is off. */
    for (round = 0; round < 3; ++round) {
        CALL(Irecv, &in, 1, MPI_INT, other, 2, dup, &r);
        CALL(Send, &in, 1, MPI_INT, other, 2, dup);
        CALL(Wait, &r, MPI_STATUS_IGNORE);
        teplax_set_state(1);
        MPI_Irecv(&in, 1, MPI_INT, other, 3, dup, &r);
        teplax_set_state(0);
        CALL(Send, &in, 1, MPI_INT, other, 3, dup);
        CALL(Wait, &r, MPI_STATUS_IGNORE);
    }

    CALL(Comm_free, &dup);
    CALL(Barrier, MPI_COMM_WORLD);
    if (loc)
        MPI_SOURCEINFO_Finalize(__LINE__, (char*)"unseen_requests.c");
    else
        MPI_Finalize();
    return 0;
}
