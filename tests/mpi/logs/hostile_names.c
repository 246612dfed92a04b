/* Source file names with control characters (DEL among them), a
 * terminal's escape sequences, a line end and bytes that are not UTF-8 (a
 * Latin-1 byte, a lone continuation byte), each in a call that draws an
 * Error.  The text log
 * shows the control characters and the line end escaped, so an entry stays
 * on its lines and a terminal takes no command from it; the HTML log and the
 * CUBE document and pages replace what HTML and XML cannot carry, so strict
 * parsers read them; the pages are named with plain characters only, and
 * the document's links name them.
@np 3
@exit 0
@case text
@expect From: dir/ctl\x01\x1B[31m.c line: 5
@expect From: dir/new\nline.c line: 6
@regex From: dir/M.ller\.c line: 7
@expect From: dir/\x1B]0;owned\x07
@expect From: dir/del\x7F.c line: 9
@regex \A(?!.*[\x01\x07\x1b\x7f])
@regex \A(?!.*From: dir/new\n)
@expect-count 5 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Send: Send count = -1 less than 0 !
@case html
@env TEPLAX_LOGFILE_TYPE=1
@log TeplaxLog.html
@html-strict TeplaxLog.html
@expect <td bgcolor=#FFBBFF>dir/ctl\x01\x1B[31m.c line: 5</td>
@regex <td bgcolor=#FFBBFF>dir/new\nline\.c line: 6</td>
@expect <td bgcolor=#FFBBFF>dir/M\xFCller.c line: 7</td>
@expect <td bgcolor=#FFBBFF>dir/\x1B]0;owned\x07\x80.c line: 8</td>
@expect <td bgcolor=#FFBBFF>dir/del\x7F.c line: 9</td>
@regex \A(?!.*\x7f)
@expect-count 5 <td bgcolor=#BBBBFF>Error</td><td bgcolor=#FFFFBB>Text: ERROR: MPI_Send: Send count = -1 less than 0 !
@case cube
@env TEPLAX_LOGFILE_TYPE=2
@log TeplaxLog.cube
@xmllint TeplaxLog.cube
@expect <name><![CDATA[ctl\x01\x1B[31m.c]]></name>
@expect <name><![CDATA[new
@expect <name><![CDATA[M\xFCller.c]]></name>
@expect <name><![CDATA[\x1B]0;owned\x07\x80.c]]></name>
@expect <name><![CDATA[del\x7F.c]]></name>
@regex \A(?!.*\x7f)
@expect <url>file:./TEPLAX_HTML/MPI_Call_Nr2656_ctl+01+1B+5B31m.c.html</url>
@expect <url>file:./TEPLAX_HTML/MPI_Call_Nr3168_new+0Aline.c.html</url>
@expect <url>file:./TEPLAX_HTML/MPI_Call_Nr3680_M+FCller.c.html</url>
@expect <url>file:./TEPLAX_HTML/MPI_Call_Nr4192_+1B+5D0+3Bowned+07+80.c.html</url>
@plain-names TEPLAX_HTML
@cube-sev Errors | MPI_Send\n@line: 5 | 0 | 1
@cube-sev Errors | MPI_Send\n@line: 7 | 0 | 1
@cube-sev Errors | MPI_Send\n@line: 8 | 0 | 1
@cube-sev Errors | MPI_Send\n@line: 9 | 0 | 1
@html-strict TEPLAX_HTML/PerformanceErrors.html
@html-strict TEPLAX_HTML/MPI_Call_Nr4192_+1B+5D0+3Bowned+07+80.c.html
@file-expect TEPLAX_HTML/PerformanceErrors.html dir/M\xFCller.c line: 7
@file-expect TEPLAX_HTML/PerformanceErrors.html dir/ctl\x01\x1B[31m.c line: 5
@file-expect TEPLAX_HTML/PerformanceErrors.html dir/del\x7F.c line: 9
@file-regex TEPLAX_HTML/PerformanceErrors.html \A(?![\s\S]*\x7f)
@file-expect TEPLAX_HTML/MPI_Call_Nr2656_ctl+01+1B+5B31m.c.html dir/ctl\x01\x1B[31m.c line: 5
@file-expect TEPLAX_HTML/MPI_Call_Nr3680_M+FCller.c.html ERROR: MPI_Send: Send count = -1 less than 0 !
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
        MPI_SOURCEINFO_Send(&value, -1, MPI_INT, MPI_PROC_NULL, 1, MPI_COMM_WORLD, 8, "dir/\x1b]0;owned\x07\x80.c");
        MPI_SOURCEINFO_Send(&value, -1, MPI_INT, MPI_PROC_NULL, 1, MPI_COMM_WORLD, 9, "dir/del\x7f.c");
    }
    MPI_Finalize();
    return 0;
}
