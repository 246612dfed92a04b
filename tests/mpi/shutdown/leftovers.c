/* What MPI_Finalize reports as left behind.  Rank 0 makes two
 * communicators, uses the first, frees the second (without a source
 * location: it still counts as freed) and keeps the first, and keeps a
 * committed datatype; rank 1 sends rank 0 a message that is never received.
 * With "locations" every call but the free carries its file and line, so
 * the trackers keep full histories.
@np 3
@exit 0
@case full_histories
@args locations
@expect-count 1 Warning from rank 0(Thread: 0) with  Text: WARNING: MPI_Finalize: There are still 1 communicators left ! 
@regex Listing of information for all remaining Communicators:\n\nInformation for Resource of type MPI_Comm:\ncreated at leftovers.c line: 90\nLast 5 calls that used this resource \(most recent first\):\nleftovers.c line: 93\nleftovers.c line: 92\nnot yet freed.\n\n
@expect-count 1 Note from rank 0(Thread: 0) with  Text: NOTE: the run needed a maximum of 2 Communicators ! 
@expect-count 1 Warning from rank 0(Thread: 0) with  Text: WARNING: MPI_Finalize: There are still pending messages!
@expect-count 1 pending messages
@regex WARNING: MPI_Send: Send count = 0!\n\nArgument: comm\n\nInformation for Resource of type MPI_Comm:\ncreated at leftovers.c line: 90\nnot yet freed.\n
@reject freed at Unknown
@file-expect Teplax_ress_comm_usage.0.mdg #Time	Resources-Used
@file-expect Teplax_ress_comm_usage.0.mdg 	2
@expect-count 1 Warning from rank 0(Thread: 0) with  Text: WARNING: MPI_Finalize: There are still 1 datatypes left ! 
@regex Listing of information for all remaining Datatypes:\n\nInformation for Resource of type MPI_Datatype:\ncreated at leftovers.c line: 94\ncommited at leftovers.c line: 95\nnot yet freed.\n\n
@no-file Teplax_ress_comm_usage.1.mdg
@file Teplax_ress_datatype_usage.0.mdg
@no-file Teplax_ress_datatype_usage.1.mdg
@no-file Teplax_ress_op_usage.0.mdg
@case usage_curves
@expect-count 1 Warning from rank 0(Thread: 0) with  Text: WARNING: MPI_Finalize: There are still 1 communicators left ! 
@expect Can`t give detailed information about the resources as no source-locations are present.
@expect-count 1 NOTE: the run needed a maximum of 2 Communicators ! 
@reject Information for Resource
@reject Argument: comm
@file-expect Teplax_ress_comm_usage.0.mdg #Time	Resources-Used
@no-file Teplax_ress_comm_usage.1.mdg
@case no_tracking
@args locations
@env TEPLAX_RESOURCE_TRACE_SELECTION=1
@reject communicators left
@reject the run needed a maximum
@reject Information for Resource
@expect-count 1 There are still pending messages!
@expect-count 2 Note: The minimal threadlevel required by this run was: MPI_THREAD_SINGLE
@no-file Teplax_ress_comm_usage.0.mdg
@case odd_selection
@args locations
@env TEPLAX_RESOURCE_TRACE_SELECTION=7
@stderr-count 1 Teplax: TEPLAX_RESOURCE_TRACE_SELECTION 7 is neither 0 nor 1; resources are tracked as with 0.
@expect TEPLAX_RESOURCE_TRACE_SELECTION = 7
@expect Information for Resource of type MPI_Comm:
@expect-count 1 There are still 1 communicators left ! 
@case errors_only
@args locations
@env TEPLAX_DEBUG_MODE=0
@expect-count 1 There are still 1 communicators left ! 
@reject pending messages
@reject the run needed a maximum
@expect-count 2 Note: The minimal threadlevel required by this run was: MPI_THREAD_SINGLE
@case silent
@args locations
@env TEPLAX_DEBUG_MODE=-1
@expect-count 1 There are still 1 communicators left ! 
@expect-count 1 There are still 1 datatypes left ! 
@reject pending messages
@reject the run needed a maximum
@reject Error from rank
@case fortran
@env TEPLAX_INTERFACE_MODE=1
@env TEPLAX_TRACE_CALLS=2
@expect WARNING: MPI_FINALIZE: There are still 1 communicators left ! 
@expect WARNING: MPI_FINALIZE: There are still pending messages!
@expect On Call: MPI_FINALIZE(ierror)
*/
#include <string.h>

#include "teplax.h"

#define HERE __LINE__, (char*)"leftovers.c"

int main(int argc, char** argv) {
    int rank = -1, value = 1;
    const int locations = argc > 1 && strcmp(argv[1], "locations") == 0;
    MPI_Comm kept, freed;
    MPI_Datatype pair;
    if (locations)
        MPI_SOURCEINFO_Init(&argc, &argv, HERE);
    else
        MPI_Init(&argc, &argv);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    if (rank == 0) {
        if (locations) {
            MPI_SOURCEINFO_Comm_dup(MPI_COMM_SELF, &kept, HERE);
            MPI_SOURCEINFO_Comm_dup(MPI_COMM_SELF, &freed, HERE);
            MPI_SOURCEINFO_Send(&value, 0, MPI_INT, 0, 1, kept, HERE);
            MPI_SOURCEINFO_Recv(&value, 0, MPI_INT, 0, 1, kept, MPI_STATUS_IGNORE, HERE);
            MPI_SOURCEINFO_Type_contiguous(2, MPI_INT, &pair, HERE);
            MPI_SOURCEINFO_Type_commit(&pair, HERE);
        } else {
            MPI_Comm_dup(MPI_COMM_SELF, &kept);
            MPI_Comm_dup(MPI_COMM_SELF, &freed);
            MPI_Type_contiguous(2, MPI_INT, &pair);
            MPI_Type_commit(&pair);
        }
        MPI_Comm_free(&freed);
    } else {
        MPI_Send(&value, 1, MPI_INT, 0, 9, MPI_COMM_WORLD);
    }
    MPI_Barrier(MPI_COMM_WORLD);
    MPI_Finalize();
    return 0;
}
