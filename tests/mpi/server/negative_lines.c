/* A negative source line is a known location: every echo of a call made
 * through an MPI_SOURCEINFO_ form, every finding and every history keeps
 * its file name.  Rank 0 sends rank 1 an empty message on a communicator
 * it made and keeps.
@np 3
@exit 0
@regex On Call: MPI_Comm_dup\n From: negative_lines.c line: -2\n
@expect-count 1 Text: WARNING: MPI_Send: Send count = 0!
@regex WARNING: MPI_Send: Send count = 0!\n\nArgument: comm\n\nInformation for Resource of type MPI_Comm:\ncreated at negative_lines.c line: -2\nnot yet freed\.\n+On Call: MPI_Send From: negative_lines.c line: -3\n
@regex There are still 1 communicators left ! \nListing of information for all remaining Communicators:\n\nInformation for Resource of type MPI_Comm:\ncreated at negative_lines.c line: -2\nLast 5 calls that used this resource \(most recent first\):\nnegative_lines.c line: -3\n
@reject From:  line
@reject created at  line
*/
#include "teplax.h"

#define AT(line) line, (char*)"negative_lines.c"

int main(int argc, char** argv) {
    int rank = -1, none = 0;
    MPI_Comm dup;
    MPI_SOURCEINFO_Init(&argc, &argv, AT(-1));
    MPI_SOURCEINFO_Comm_rank(MPI_COMM_WORLD, &rank, AT(-1));
    MPI_SOURCEINFO_Comm_dup(MPI_COMM_WORLD, &dup, AT(-2));
    if (rank == 0) MPI_SOURCEINFO_Send(&none, 0, MPI_INT, 1, 1, dup, AT(-3));
    if (rank == 1) MPI_SOURCEINFO_Recv(&none, 1, MPI_INT, 0, 1, dup, MPI_STATUS_IGNORE, AT(-4));
    MPI_SOURCEINFO_Finalize(AT(-5));
    return 0;
}
