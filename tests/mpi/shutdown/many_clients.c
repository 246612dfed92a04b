/* Twelve clients finalize together, each with several shutdown messages,
 * one of them far above 8 KB (some 11 KB): sixty communicators left over with their
 * histories, a message never received, the note on the most communicators
 * held and the thread-level note.  Every message must be in the log, no
 * deadlock may be reported, and the job must end well inside its limit.
@np 13
@exit 0
@seconds 40
@expect-count 12 WARNING: MPI_Finalize: There are still 60 communicators left ! 
@expect-count 720 Information for Resource of type MPI_Comm:
@expect-count 12 NOTE: the run needed a maximum of 60 Communicators ! 
@expect-count 12 WARNING: MPI_Finalize: There are still pending messages!
@expect-count 12 Note: The minimal threadlevel required by this run was: MPI_THREAD_SINGLE
@expect Warning from rank 11(Thread: 0) with  Text: WARNING: MPI_Finalize: There are still 60 communicators left ! 
@reject all clients are pending
@expect-count 1 End of Logfile
*/
#include "teplax.h"

#define KEPT 60
#define HERE __LINE__, (char*)"many_clients.c"

int main(int argc, char** argv) {
    int rank = -1, size = -1, i, value = 0;
    MPI_Comm kept[KEPT];
    MPI_SOURCEINFO_Init(&argc, &argv, HERE);
    MPI_SOURCEINFO_Comm_rank(MPI_COMM_WORLD, &rank, HERE);
    MPI_SOURCEINFO_Comm_size(MPI_COMM_WORLD, &size, HERE);
    for (i = 0; i < KEPT; ++i) {
        MPI_SOURCEINFO_Comm_dup(MPI_COMM_SELF, &kept[i], HERE);
        MPI_SOURCEINFO_Comm_rank(kept[i], &value, HERE);
    }
    MPI_SOURCEINFO_Send(&value, 1, MPI_INT, (rank + 1) % size, 5, MPI_COMM_WORLD, HERE);
    MPI_SOURCEINFO_Barrier(MPI_COMM_WORLD, HERE);
    MPI_SOURCEINFO_Finalize(HERE);
    return 0;
}
