/* The request usage file of a run that outlives the handle values: each
 * rank has 100 receives outstanding at once, completes them with one
 * MPI_Waitall, and then does 1,000 rounds of one receive and its wait, in
 * which the library hands the same few request values out again and
 * again.  Each rank's file climbs to its peak of 100, falls back to 0 and
 * then holds every round (1, then 0), and ends with the count at
 * MPI_Finalize, 0; 2,201 points, fewer than a file keeps.  "full_histories"
 * (MPI_SOURCEINFO_Init, every call with its line) and "usage_curves" (plain
 * MPI_Init) give the same curve.
@np 3
@seconds 60
@exit 0
@no-findings
@reject Requests!
@case full_histories
@args locations
@expect-count 2 NOTE: the run needed a maximum of 100 requests! 
@file-regex Teplax_ress_request_usage.0.mdg \A#Time\tResources-Used\n(?:\S+\t\d\d?\n){99}\S+\t100\n(?:\S+\t\d\d?\n)*(?:\S+\t1\n\S+\t0\n){1000}\S+\t0\n\Z
@file-regex Teplax_ress_request_usage.1.mdg \A#Time\tResources-Used\n(?:\S+\t\d\d?\n){99}\S+\t100\n(?:\S+\t\d\d?\n)*(?:\S+\t1\n\S+\t0\n){1000}\S+\t0\n\Z
@case usage_curves
@expect-count 2 NOTE: the run needed a maximum of 100 requests! 
@file-regex Teplax_ress_request_usage.0.mdg \A#Time\tResources-Used\n(?:\S+\t\d\d?\n){99}\S+\t100\n(?:\S+\t\d\d?\n)*(?:\S+\t1\n\S+\t0\n){1000}\S+\t0\n\Z
@file-regex Teplax_ress_request_usage.1.mdg \A#Time\tResources-Used\n(?:\S+\t\d\d?\n){99}\S+\t100\n(?:\S+\t\d\d?\n)*(?:\S+\t1\n\S+\t0\n){1000}\S+\t0\n\Z
*/
#include <string.h>

#include "teplax.h"

#define OUTSTANDING 100
#define ROUNDS 1000

static int loc; /* 1: every call carries its line */
#define CALL(name, ...) \
    (loc ? MPI_SOURCEINFO_##name(__VA_ARGS__, __LINE__, (char*)"usage_curve.c") : MPI_##name(__VA_ARGS__))

int main(int argc, char** argv) {
    int rank = -1, other, i, in[OUTSTANDING], out = 1;
    MPI_Request reqs[OUTSTANDING], r;
    loc = argc > 1 && strcmp(argv[1], "locations") == 0;
    if (loc)
        MPI_SOURCEINFO_Init(&argc, &argv, __LINE__, (char*)"usage_curve.c");
    else
        MPI_Init(&argc, &argv);
    CALL(Comm_rank, MPI_COMM_WORLD, &rank);
    other = 1 - rank;
    for (i = 0; i < OUTSTANDING; ++i) CALL(Irecv, &in[i], 1, MPI_INT, other, i, MPI_COMM_WORLD, &reqs[i]);
    for (i = 0; i < OUTSTANDING; ++i) CALL(Send, &out, 1, MPI_INT, other, i, MPI_COMM_WORLD);
    CALL(Waitall, OUTSTANDING, reqs, MPI_STATUSES_IGNORE);
    for (i = 0; i < ROUNDS; ++i) {
        CALL(Irecv, &in[0], 1, MPI_INT, other, OUTSTANDING, MPI_COMM_WORLD, &r);
        CALL(Send, &out, 1, MPI_INT, other, OUTSTANDING, MPI_COMM_WORLD);
        CALL(Wait, &r, MPI_STATUS_IGNORE);
    }
    if (loc)
        MPI_SOURCEINFO_Finalize(__LINE__, (char*)"usage_curve.c");
    else
        MPI_Finalize();
    return 0;
}
