/* MPI_Abort after an Error and a Warning: the job ends with the abort's
 * error code, and each log holds both findings.  The CUBE document, which
 * is rewritten whole only now and then, is brought up to date before the
 * aborting client is released, so it holds the Warning too, and it is well
 * formed.
@np 3
@exit 3
@case cube
@env TEPLAX_LOGFILE_TYPE=2
@log TeplaxLog.cube
@xmllint TeplaxLog.cube
@cube-sev Errors | MPI_Send\n@line: 10 | 0 | 1
@cube-sev Warnings | MPI_Send\n@line: 11 | 0 | 1
@cube-sev Notes | MPI_Abort\n@line: 12 | 0 | 1
@cube-sev Errors | MPI_Send\n@line: 10 | 1 | 0
@file-expect TEPLAX_HTML/PerformanceWarnings.html WARNING: MPI_Send: Send count = 0!
@file-expect TEPLAX_HTML/PerformanceErrors.html </table></body></html>
@case cube_immediate_flush
@env TEPLAX_LOGFILE_TYPE=2
@env TEPLAX_LOG_FLUSH_TYPE=1
@log TeplaxLog.cube
@xmllint TeplaxLog.cube
@cube-sev Errors | MPI_Send\n@line: 10 | 0 | 1
@cube-sev Warnings | MPI_Send\n@line: 11 | 0 | 1
@case text
@expect ERROR: MPI_Send: Send count = -1 less than 0 !
@expect WARNING: MPI_Send: Send count = 0!
@case html
@env TEPLAX_LOGFILE_TYPE=1
@log TeplaxLog.html
@expect ERROR: MPI_Send: Send count = -1 less than 0 !
@expect WARNING: MPI_Send: Send count = 0!
*/
#include "teplax.h"

int main(int argc, char** argv) {
    int rank = -1, value = 0;
    MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    if (rank == 0) {
        MPI_SOURCEINFO_Send(&value, -1, MPI_INT, MPI_PROC_NULL, 1, MPI_COMM_WORLD, 10, "abort.c");
        MPI_SOURCEINFO_Send(&value, 0, MPI_INT, MPI_PROC_NULL, 1, MPI_COMM_WORLD, 11, "abort.c");
        MPI_SOURCEINFO_Abort(MPI_COMM_WORLD, 3, 12, "abort.c");
    }
    MPI_Barrier(MPI_COMM_WORLD);
    MPI_Finalize();
    return 0;
}
