/* Requests left at MPI_Finalize: on rank 0 a receive that is never
 * matched, and a persistent send that is started and completed but never
 * freed (a persistent request lives until MPI_Request_free); a receive that
 * completes is not left.  With "locations" the listing holds the history of
 * each request left.  The request usage file counts 1, 2 and 3 requests as
 * they are made, 2 once the receive completes, and 2 at the end.
@np 3
@exit 0
@case usage_curves
@expect-count 1 Warning from rank 0(Thread: 0) with  Text: WARNING: MPI_Finalize: There are still 2 active/non-freed Requests! 
@expect Can`t give detailed information about the resources as no source-locations are present.
@expect-count 1 Note from rank 0(Thread: 0) with  Text: NOTE: the run needed a maximum of 3 requests! 
@reject Requests left
@reject Error from rank
@reject Warning from rank 1
@file-regex Teplax_ress_request_usage.0.mdg \A#Time\tResources-Used\n\S+\t1\n\S+\t2\n\S+\t3\n\S+\t2\n\S+\t2\n\Z
@no-file Teplax_ress_request_usage.1.mdg
@case full_histories
@args locations
@expect-count 1 Warning from rank 0(Thread: 0) with  Text: WARNING: MPI_Finalize: There are still 2 active/non-freed Requests! 
@regex Listing of information for all remaining Requests:\n\nInformation for Resource of type MPI_Request:\n
@regex \nInformation for Resource of type MPI_Request:\ncreated at leftovers.c line: 54\nnot yet freed.\n\n
@regex \nInformation for Resource of type MPI_Request:\ncreated at leftovers.c line: 55\nLast 5 calls that used this resource \(most recent first\):\nleftovers.c line: 60\nleftovers.c line: 56\nnot yet freed.\n\n
@reject created at leftovers.c line: 57
@expect-count 1 NOTE: the run needed a maximum of 3 requests! 
@reject Error from rank
@file-regex Teplax_ress_request_usage.0.mdg \A#Time\tResources-Used\n\S+\t1\n\S+\t2\n\S+\t3\n\S+\t2\n\S+\t2\n\Z
@case errors_only
@env TEPLAX_DEBUG_MODE=0
@reject Requests!
@reject the run needed a maximum
@file Teplax_ress_request_usage.0.mdg
@case no_tracking
@args locations
@env TEPLAX_RESOURCE_TRACE_SELECTION=1
@reject Requests!
@reject requests! 
@no-file Teplax_ress_request_usage.0.mdg
*/
#include <string.h>

#include "teplax.h"

#define HERE __LINE__, (char*)"leftovers.c"

int main(int argc, char** argv) {
    int rank = -1, x = 1, y = 0, z = 0;
    MPI_Request never, persistent, matched;
    const int locations = argc > 1 && strcmp(argv[1], "locations") == 0;
    if (locations) {
        MPI_SOURCEINFO_Init(&argc, &argv, HERE);
        MPI_SOURCEINFO_Comm_rank(MPI_COMM_WORLD, &rank, HERE);
        if (rank == 0) {
            MPI_SOURCEINFO_Irecv(&y, 1, MPI_INT, 1, 99, MPI_COMM_WORLD, &never, HERE);
            MPI_SOURCEINFO_Send_init(&x, 1, MPI_INT, 1, 1, MPI_COMM_WORLD, &persistent, HERE);
            MPI_SOURCEINFO_Start(&persistent, HERE);
            MPI_SOURCEINFO_Irecv(&z, 1, MPI_INT, 1, 2, MPI_COMM_WORLD, &matched, HERE);
            MPI_SOURCEINFO_Wait(&matched, MPI_STATUS_IGNORE, HERE);
            MPI_SOURCEINFO_Wait(&persistent, MPI_STATUS_IGNORE, HERE);
            MPI_SOURCEINFO_Start(&persistent, HERE);
            MPI_SOURCEINFO_Wait(&persistent, MPI_STATUS_IGNORE, HERE);
        } else if (rank == 1) {
            MPI_SOURCEINFO_Send(&x, 1, MPI_INT, 0, 2, MPI_COMM_WORLD, HERE);
            MPI_SOURCEINFO_Recv(&y, 1, MPI_INT, 0, 1, MPI_COMM_WORLD, MPI_STATUS_IGNORE, HERE);
            MPI_SOURCEINFO_Recv(&y, 1, MPI_INT, 0, 1, MPI_COMM_WORLD, MPI_STATUS_IGNORE, HERE);
        }
        MPI_SOURCEINFO_Barrier(MPI_COMM_WORLD, HERE);
        MPI_SOURCEINFO_Finalize(HERE);
        return 0;
    }
    MPI_Init(&argc, &argv);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    if (rank == 0) {
        MPI_Irecv(&y, 1, MPI_INT, 1, 99, MPI_COMM_WORLD, &never);
        MPI_Send_init(&x, 1, MPI_INT, 1, 1, MPI_COMM_WORLD, &persistent);
        MPI_Start(&persistent);
        MPI_Irecv(&z, 1, MPI_INT, 1, 2, MPI_COMM_WORLD, &matched);
        MPI_Wait(&matched, MPI_STATUS_IGNORE);
        MPI_Wait(&persistent, MPI_STATUS_IGNORE);
        MPI_Start(&persistent);
        MPI_Wait(&persistent, MPI_STATUS_IGNORE);
    } else if (rank == 1) {
        MPI_Send(&x, 1, MPI_INT, 0, 2, MPI_COMM_WORLD);
        MPI_Recv(&y, 1, MPI_INT, 0, 1, MPI_COMM_WORLD, MPI_STATUS_IGNORE);
        MPI_Recv(&y, 1, MPI_INT, 0, 1, MPI_COMM_WORLD, MPI_STATUS_IGNORE);
    }
    MPI_Barrier(MPI_COMM_WORLD);
    MPI_Finalize();
    return 0;
}
