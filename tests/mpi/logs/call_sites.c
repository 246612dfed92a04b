/* Rank 0 makes a finding at each of many call sites (an MPI_Send at a line
 * of its own), and may end in a deadlock.  Arguments: the number of sites,
 * "error" (a negative count) or "warning" (a count of 0), the limit of open
 * files for every process (0: none), and "deadlock" to end with both ranks
 * waiting for each other.  The last process writes its process id to
 * server.pid, for drivers that end the server.  call_sites.py runs it for
 * the open-file, speed and kill tests; the cases below are plain runs.
@np 3
@case cube
@args 300 error 0
@env TEPLAX_LOGFILE_TYPE=2
@exit 0
@log TeplaxLog.cube
@xmllint TeplaxLog.cube
@cube-sev Errors | MPI_Send\n@line: 1 | 0 | 1
@cube-sev Errors | MPI_Send\n@line: 300 | 0 | 1
@cube-sev Notes | MPI_Send\n@line: 300 | 0 | 2
@file-expect TEPLAX_HTML/MPI_Call_Nr153696_sites.c.html ERROR: MPI_Send: Send count = -1 less than 0 !
@case deadlock_after_many_sites
@args 1200 error 256 deadlock
@env TEPLAX_LOGFILE_TYPE=2
@exit timeout
@seconds 12
@log TeplaxLog.cube
@xmllint TeplaxLog.cube
@cube-sev Errors | MPI_Send\n@line: 1200 | 0 | 1
@cube-sev Errors | MPI_Recv\n@line: 5000 | 0 | 0
@expect <name>WARNING - A Deadlock might have appeared !
@stderr WARNING: all clients are pending!
@file-expect TEPLAX_HTML/MPI_Call_Nr614496_sites.c.html ERROR: MPI_Send: Send count = -1 less than 0 !
@file-expect TEPLAX_HTML/PerformanceErrors.html WARNING: all clients are pending!
*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <unistd.h>

#include "teplax.h"

int main(int argc, char** argv) {
    const int sites = argc > 1 ? atoi(argv[1]) : 10;
    const int count = argc > 2 && strcmp(argv[2], "warning") == 0 ? 0 : -1;
    const long files = argc > 3 ? atol(argv[3]) : 0;
    const int deadlock = argc > 4 && strcmp(argv[4], "deadlock") == 0;
    const char* worldRank = getenv("OMPI_COMM_WORLD_RANK");
    const char* worldSize = getenv("OMPI_COMM_WORLD_SIZE");
    int rank = -1, value = 0, line;
    MPI_Status status;

    if (files > 0) {
        struct rlimit limit;
        getrlimit(RLIMIT_NOFILE, &limit);
        limit.rlim_cur = (rlim_t)files;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    if (worldRank && worldSize && atoi(worldRank) == atoi(worldSize) - 1) {
        FILE* pid = fopen("server.pid", "w");
        if (pid) {
            fprintf(pid, "%ld\n", (long)getpid());
            fclose(pid);
        }
    }
    MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    if (rank == 0) {
        for (line = 1; line <= sites; ++line)
            MPI_SOURCEINFO_Send(&value, count, MPI_INT, MPI_PROC_NULL, 1, MPI_COMM_WORLD, line, "sites.c");
    }
    if (deadlock && rank <= 1) MPI_SOURCEINFO_Recv(&value, 1, MPI_INT, 1 - rank, 0, MPI_COMM_WORLD, &status, 5000, "sites.c");
    MPI_Finalize();
    return 0;
}
