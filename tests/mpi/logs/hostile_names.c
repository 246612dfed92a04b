/* Source file names with control characters, a line end and a Latin-1 byte
 * (not UTF-8): the text log shows the control characters and the line end
 * escaped, so an entry stays on its lines and a terminal takes no command
 * from it; the CUBE document stays well-formed XML, with what XML cannot
 * carry shown as \xNN and the page links encoded.
@np 3
@exit 0
@case text
@expect From: dir/ctl\x01\x1B[31m.c line: 5
@expect From: dir/new\nline.c line: 6
@regex From: dir/M.ller\.c line: 7
@regex \A(?!.*[\x01\x1b])
@regex \A(?!.*From: dir/new\n)
@expect-count 3 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Send: Send count = -1 less than 0 !
@case cube
@env TEPLAX_LOGFILE_TYPE=2
@log TeplaxLog.cube
@xmllint TeplaxLog.cube
@expect <name><![CDATA[ctl\x01\x1B[31m.c]]></name>
@expect <name><![CDATA[new
@expect <name><![CDATA[M\xFCller.c]]></name>
@expect <url>file:./TEPLAX_HTML/MPI_Call_Nr2656_ctl%01%1B[31m.c.html</url>
@expect <url>file:./TEPLAX_HTML/MPI_Call_Nr3168_new%0Aline.c.html</url>
@expect <url>file:./TEPLAX_HTML/MPI_Call_Nr3680_M%FCller.c.html</url>
@cube-sev Errors | MPI_Send\n@line: 5 | 0 | 1
@cube-sev Errors | MPI_Send\n@line: 7 | 0 | 1
@file-expect TEPLAX_HTML/PerformanceErrors.html dir/M\xFCller.c line: 7
@file-expect TEPLAX_HTML/PerformanceErrors.html dir/ctl\x01\x1B[31m.c line: 5
*/
#include "teplax.h"

int main(int argc, char** argv) {
    int rank = -1, value = 0;
    MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    if (rank == 0) {
        MPI_SOURCEINFO_Send(&value, -1, MPI_INT, MPI_PROC_NULL, 1, MPI_COMM_WORLD, 5, "dir/ctl\x01\x1b[31m.c");
        MPI_SOURCEINFO_Send(&value, -1, MPI_INT, MPI_PROC_NULL, 1, MPI_COMM_WORLD, 6, "dir/new\nline.c");
        MPI_SOURCEINFO_Send(&value, -1, MPI_INT, MPI_PROC_NULL, 1, MPI_COMM_WORLD, 7, "dir/M\xfc" "ller.c");
    }
    MPI_Finalize();
    return 0;
}
