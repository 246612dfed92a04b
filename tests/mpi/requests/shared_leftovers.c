/* Requests left at MPI_Finalize that the library completed at once, and so
 * gave its one shared handle, or that a call the checker passes through
 * made.  "small_sends": rank 0 makes three small sends to rank 1 (which
 * receives them) and waits for the second only: two are left, and with
 * "locations" the listing names the first and the third.  "copies": a small
 * send waited for through a copy and then through its own variable counts
 * once, then two more sends are never waited for: two are left.
 * "ibarrier": ranks 0 and 1 leave an MPI_Ibarrier on MPI_COMM_WORLD and one
 * on MPI_COMM_SELF unwaited: two left on each.
@np 3
@exit 0
@reject Error from rank
@reject Requests left
@case small_sends
@args small_sends
@expect-count 1 Warning from rank 0(Thread: 0) with  Text: WARNING: MPI_Finalize: There are still 2 active/non-freed Requests! 
@expect-count 1 Warning from rank
@file-regex Teplax_ress_request_usage.0.mdg \A#Time\tResources-Used\n\S+\t1\n\S+\t2\n\S+\t3\n\S+\t2\n\S+\t2\n\Z
@case small_sends_with_locations
@args small_sends locations
@expect-count 1 Warning from rank 0(Thread: 0) with  Text: WARNING: MPI_Finalize: There are still 2 active/non-freed Requests! 
@expect-count 1 Warning from rank
@regex Listing of information for all remaining Requests:\n\nInformation for Resource of type MPI_Request:\ncreated at shared_leftovers.c line: 60\nnot yet freed.\n\n\nInformation for Resource of type MPI_Request:\ncreated at shared_leftovers.c line: 62\nnot yet freed.\n\n\n
@reject created at shared_leftovers.c line: 61
@case copies
@args copies
@expect-count 1 Warning from rank 0(Thread: 0) with  Text: WARNING: MPI_Finalize: There are still 2 active/non-freed Requests! 
@expect-count 1 Warning from rank
@case copies_with_locations
@args copies locations
@expect-count 1 Warning from rank 0(Thread: 0) with  Text: WARNING: MPI_Finalize: There are still 2 active/non-freed Requests! 
@expect-count 1 Warning from rank
@regex \ncreated at shared_leftovers.c line: 73\nnot yet freed.\n\n\nInformation for Resource of type MPI_Request:\ncreated at shared_leftovers.c line: 74\nnot yet freed.\n\n\n
@case ibarrier
@args ibarrier
@expect-count 1 Warning from rank 0(Thread: 0) with  Text: WARNING: MPI_Finalize: There are still 2 active/non-freed Requests! 
@expect-count 1 Warning from rank 1(Thread: 0) with  Text: WARNING: MPI_Finalize: There are still 2 active/non-freed Requests! 
@expect-count 2 Warning from rank
*/
#include <string.h>

#include "teplax.h"

static int loc; /* 1: every call carries its line */
#define CALL(name, ...) \
    (loc ? MPI_SOURCEINFO_##name(__VA_ARGS__, __LINE__, (char*)"shared_leftovers.c") : MPI_##name(__VA_ARGS__))

int main(int argc, char** argv) {
    int rank = -1, x[3] = {1, 2, 3}, y = 0, i;
    MPI_Request r[3], copy, a, b;
    const char* scenario = argc > 1 ? argv[1] : "";
    loc = argc > 2 && strcmp(argv[2], "locations") == 0;
    if (loc)
        MPI_SOURCEINFO_Init(&argc, &argv, __LINE__, (char*)"shared_leftovers.c");
    else
        MPI_Init(&argc, &argv);
    CALL(Comm_rank, MPI_COMM_WORLD, &rank);
    if (strcmp(scenario, "small_sends") == 0) {
        if (rank == 0) {
            CALL(Isend, &x[0], 1, MPI_INT, 1, 0, MPI_COMM_WORLD, &r[0]);
            CALL(Isend, &x[1], 1, MPI_INT, 1, 1, MPI_COMM_WORLD, &r[1]);
            CALL(Isend, &x[2], 1, MPI_INT, 1, 2, MPI_COMM_WORLD, &r[2]);
            CALL(Wait, &r[1], MPI_STATUS_IGNORE);
        } else if (rank == 1) {
            for (i = 0; i < 3; ++i) CALL(Recv, &y, 1, MPI_INT, 0, i, MPI_COMM_WORLD, MPI_STATUS_IGNORE);
        }
    } else if (strcmp(scenario, "copies") == 0) {
        if (rank == 0) {
            CALL(Isend, &x[0], 1, MPI_INT, 1, 0, MPI_COMM_WORLD, &r[0]);
            copy = r[0];
            CALL(Wait, &copy, MPI_STATUS_IGNORE);
            CALL(Wait, &r[0], MPI_STATUS_IGNORE);
            CALL(Isend, &x[1], 1, MPI_INT, 1, 1, MPI_COMM_WORLD, &r[1]);
            CALL(Isend, &x[2], 1, MPI_INT, 1, 2, MPI_COMM_WORLD, &r[2]);
        } else if (rank == 1) {
            for (i = 0; i < 3; ++i) CALL(Recv, &y, 1, MPI_INT, 0, i, MPI_COMM_WORLD, MPI_STATUS_IGNORE);
        }
    } else if (strcmp(scenario, "ibarrier") == 0) {
        MPI_Ibarrier(MPI_COMM_WORLD, &a);
        MPI_Ibarrier(MPI_COMM_SELF, &b);
    }
    CALL(Barrier, MPI_COMM_WORLD);
    if (loc)
        MPI_SOURCEINFO_Finalize(__LINE__, (char*)"shared_leftovers.c");
    else
        MPI_Finalize();
    return 0;
}
