/* A derived datatype that is never freed: MPI_Finalize lists it with its
 * history when the run tracks full histories (MPI_SOURCEINFO_Init): where
 * it was made, from what, where committed and its last uses.  The type it
 * was built from is freed and not listed.  On the way, findings of the pack
 * calls carry the histories of their communicator and datatype, in the
 * order of each call.
@np 3
@exit 0
@expect-count 1 End of Logfile
@case full_histories
@args sourceinfo
@expect-count 2 WARNING: MPI_Finalize: There are still 1 datatypes left ! 
@regex Listing of information for all remaining Datatypes:\n\nInformation for Resource of type MPI_Datatype:\ncreated at leaked.c line: 44\ncommited at leaked.c line: 45\ndepends upon the following resources: \nleaked.c line: 43\nLast 5 calls that used this resource \(most recent first\):\nleaked.c line: 57\nleaked.c line: 55\nleaked.c line: 54\nleaked.c line: 53\nleaked.c line: 52\nnot yet freed\.\n\n
@expect-count 2 NOTE: the run needed a maximum of 2 Datatypes ! 
@regex WARNING: MPI_Pack_size: Incount= 0!\n\nArgument: comm\n\nInformation for Resource of type MPI_Comm:\ncreated at leaked.c line: 46\n[^!]*?\nArgument: datatype\n\nInformation for Resource of type MPI_Datatype:\ncreated at leaked.c line: 44\n
@regex WARNING: MPI_Unpack: Outcount= 0!\n\nArgument: datatype\n\nInformation for Resource of type MPI_Datatype:\ncreated at leaked.c line: 44\n[^!]*?\nArgument: comm\n\nInformation for Resource of type MPI_Comm:\ncreated at leaked.c line: 46\n
@reject Error from rank
@case usage_curves
@expect-count 2 WARNING: MPI_Finalize: There are still 1 datatypes left ! 
@expect-count 2 Can`t give detailed information about the resources as no source-locations are present.
@reject Information for Resource of type MPI_Datatype
*/
#include <stdio.h>
#include <string.h>

#include "teplax.h"

#define HERE __LINE__, "leaked.c"

int main(int argc, char** argv) {
    int rank, size, pos = 0, x[8] = {1, 2, 3, 4, 5, 6, 7, 8}, y[8];
    char packed[256];
    MPI_Aint extent;
    MPI_Datatype pair, strided;
    MPI_Comm dup;
    MPI_Status status;

    if (argc > 1 && !strcmp(argv[1], "sourceinfo"))
        MPI_SOURCEINFO_Init(&argc, &argv, HERE);
    else
        MPI_Init(&argc, &argv);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_SOURCEINFO_Type_contiguous(2, MPI_INT, &pair, HERE);
    MPI_SOURCEINFO_Type_vector(2, 1, 2, pair, &strided, HERE);
    MPI_SOURCEINFO_Type_commit(&strided, HERE);
    MPI_SOURCEINFO_Comm_dup(MPI_COMM_WORLD, &dup, HERE);
    MPI_SOURCEINFO_Type_free(&pair, HERE);
    if (rank == 0)
        MPI_SOURCEINFO_Send(x, 1, strided, 1, 0, MPI_COMM_WORLD, HERE);
    else
        MPI_SOURCEINFO_Recv(y, 1, strided, 0, 0, MPI_COMM_WORLD, &status, HERE);
    MPI_SOURCEINFO_Type_extent(strided, &extent, HERE);
    MPI_SOURCEINFO_Type_size(strided, &size, HERE);
    MPI_SOURCEINFO_Pack(x, 1, strided, packed, sizeof packed, &pos, MPI_COMM_WORLD, HERE);
    MPI_SOURCEINFO_Pack_size(0, strided, dup, &size, HERE);
    pos = 0;
    MPI_SOURCEINFO_Unpack(packed, sizeof packed, &pos, y, 0, strided, dup, HERE);
    MPI_SOURCEINFO_Comm_free(&dup, HERE);
    MPI_Finalize();
    return 0;
}
