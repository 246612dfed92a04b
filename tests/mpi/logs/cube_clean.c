/* A correct program under the CUBE log: it ends normally, so the document is
 * written when the log is closed (no Error flushes it before), with every
 * call counted at its call site for the rank that made it.  One file name is
 * hostile to XML and HTML.  MPI_Send (call id 96) at line 25 of src/app is
 * call node 12896 with the page TEPLAX_HTML/MPI_Call_Nr12896_app.html.
@np 3
@exit 0
@env TEPLAX_LOGFILE_TYPE=2
@log TeplaxLog.cube
@no-file TeplaxLog.txt
@no-file TeplaxLog.html
@xmllint TeplaxLog.cube
@file TEPLAX_HTML/MPI_Call_Nr12896_app.html
@file TEPLAX_HTML/MPI_Call_Nr15446_app.html
@file-expect TEPLAX_HTML/PerformanceRoot.html </table></body></html>
@cube-sev Notes | MPI_Send\n@line: 25 | 0 | 1
@cube-sev Notes | MPI_Send\n@line: 25 | 1 | 0
@cube-sev Messages | MPI_Send\n@line: 25 | 0 | 1
@cube-sev Notes | MPI_Recv\n@line: 30 | 1 | 1
@cube-sev Notes | MPI_Barrier\n@line: 40 | 0 | 2
@cube-sev Notes | MPI_Barrier\n@line: 40 | 1 | 2
@cube-sev Notes | MPI_Finalize | 0 | 1
@cube-sev Notes | MPI_Finalize | 1 | 1
@cube-sev Infos | Info Textmessages | 0 | 15
@cube-sev Infos | Info Textmessages | 1 | 15
@cube-sev Messages | Info Textmessages | 1 | 15
@cube-sev Errors | Error Textmessages | 0 | 0
@expect <name><![CDATA[<b>&"q"]]]]><![CDATA[>z.c]]></name>
@case traced
@file-expect TEPLAX_HTML/MPI_Call_Nr12896_app.html Text: performing<br>Call: MPI_Send
@file-expect TEPLAX_HTML/UnkownLocationInfos.html TEPLAX_LOGFILE_TYPE = 2
@case trace_off
@env TEPLAX_TRACE_CALLS=0
@file-reject TEPLAX_HTML/MPI_Call_Nr12896_app.html <tr><td
@file-reject TEPLAX_HTML/PerformanceNotes.html Call: MPI_
*/
#include "teplax.h"

int main(int argc, char** argv) {
    int rank = -1, value = 7, round;
    MPI_Status status;

    MPI_Init(&argc, &argv);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    if (rank == 0) {
        MPI_SOURCEINFO_Send(&value, 1, MPI_INT, 1, 5, MPI_COMM_WORLD, 25, "src/app");
    } else if (rank == 1) {
        MPI_SOURCEINFO_Recv(&value, 1, MPI_INT, 0, 5, MPI_COMM_WORLD, &status, 30, "lib/app");
    }
    for (round = 0; round < 2; ++round) MPI_SOURCEINFO_Barrier(MPI_COMM_WORLD, 40, "x/<b>&\"q\"]]>z.c");
    MPI_Finalize();
    return 0;
}
