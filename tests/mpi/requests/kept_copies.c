/* Requests made through one scratch variable and kept in an array: four
 * persistent requests on each of ranks 0 and 1 (sends on 0, receives on 1)
 * made with MPI_Send_init or MPI_Recv_init into the scratch variable and
 * copied into the array, then started and completed three times through
 * the array (MPI_Startall and MPI_Waitall, MPI_Start and MPI_Wait), and
 * never freed.  Each start through a copy shows that the request was not
 * lost: the only finding is the leftover warning of MPI_Finalize, four
 * requests on each rank.  With "free" the program frees them through the
 * array and draws no finding at all.
@np 3
@exit 0
@reject Request is still in use
@reject Error from rank
@case plain
@expect-count 1 Warning from rank 0(Thread: 0) with  Text: WARNING: MPI_Finalize: There are still 4 active/non-freed Requests! 
@expect-count 1 Warning from rank 1(Thread: 0) with  Text: WARNING: MPI_Finalize: There are still 4 active/non-freed Requests! 
@expect-count 2 Warning from rank
@case with_locations
@args locations
@expect-count 1 Warning from rank 0(Thread: 0) with  Text: WARNING: MPI_Finalize: There are still 4 active/non-freed Requests! 
@expect-count 2 Warning from rank
@regex \nInformation for Resource of type MPI_Request:\ncreated at kept_copies.c line: 52\nLast 5 calls that used this resource \(most recent first\):\nkept_copies.c line: 62\nkept_copies.c line: 59\nkept_copies.c line: 62\nnot yet freed.\n
@case freed
@args free
@no-findings
@reject Requests!
*/
#include <string.h>

#include "teplax.h"

#define N 4

static int loc; /* 1: every call carries its line */
#define CALL(name, ...) \
    (loc ? MPI_SOURCEINFO_##name(__VA_ARGS__, __LINE__, (char*)"kept_copies.c") : MPI_##name(__VA_ARGS__))

int main(int argc, char** argv) {
    int rank = -1, i, round, data[N];
    MPI_Request scratch, keep[N];
    const int release = argc > 1 && strcmp(argv[1], "free") == 0;
    loc = argc > 1 && strcmp(argv[1], "locations") == 0;
    if (loc)
        MPI_SOURCEINFO_Init(&argc, &argv, __LINE__, (char*)"kept_copies.c");
    else
        MPI_Init(&argc, &argv);
    CALL(Comm_rank, MPI_COMM_WORLD, &rank);
    for (i = 0; i < N; ++i) data[i] = i;
    if (rank < 2) {
        for (i = 0; i < N; ++i) {
            if (rank == 0)
                CALL(Send_init, &data[i], 1, MPI_INT, 1, i, MPI_COMM_WORLD, &scratch);
            else
                CALL(Recv_init, &data[i], 1, MPI_INT, 0, i, MPI_COMM_WORLD, &scratch);
            keep[i] = scratch;
        }
        for (round = 0; round < 3; ++round) {
            if (round == 1) {
                for (i = 0; i < N; ++i) CALL(Start, &keep[i]);
                for (i = 0; i < N; ++i) CALL(Wait, &keep[i], MPI_STATUS_IGNORE);
            } else {
                CALL(Startall, N, keep);
                CALL(Waitall, N, keep, MPI_STATUSES_IGNORE);
            }
        }
        if (release)
            for (i = 0; i < N; ++i) CALL(Request_free, &keep[i]);
    }
    CALL(Barrier, MPI_COMM_WORLD);
    if (loc)
        MPI_SOURCEINFO_Finalize(__LINE__, (char*)"kept_copies.c");
    else
        MPI_Finalize();
    return 0;
}
