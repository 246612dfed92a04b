/* Links planted while the job runs, where the server writes its files.
 * "page_directory": rank 0 moves the CUBE log's page directory away and
 * puts a link to a directory of its own in its place, then draws Errors at
 * more call sites than the log keeps open files for, so that new pages are
 * created and pages that gave their file back open it again: every page
 * still goes to the directory the log opened at the start (now "moved"),
 * nothing goes through the link, and nothing is lost.  "document": rank 0
 * puts a link in place of TeplaxLog.cube and draws an Error, which rewrites
 * the document: the link is refused and said, its target keeps its
 * content, and the job's status says that the log was not kept.
@np 3
@env TEPLAX_LOGFILE_TYPE=2
@log TeplaxLog.cube
@case page_directory
@args pages
@exit 0
@stderr-count 0 Teplax:
@empty-dir target
@plain-names moved
@file-expect moved/MPI_Call_Nr608_links.c.html ERROR: MPI_Send: Send count = -1 less than 0 !
@file-expect moved/MPI_Call_Nr20576_links.c.html ERROR: MPI_Send: Send count = -1 less than 0 !
@file-regex moved/MPI_Call_Nr608_links.c.html </table></body></html>\n\Z
@file-regex moved/PerformanceErrors.html less than 0 !<br>.*\n</table></body></html>\n\Z
@html-strict moved/PerformanceRoot.html
@xmllint TeplaxLog.cube
@expect <url>file:./TEPLAX_HTML/MPI_Call_Nr20576_links.c.html</url>
@case document
@args document
@exit 1
@stderr-count 1 Teplax: refusing to write the log file TeplaxLog.cube through the symbolic link of that name; nothing is written to it.
@stderr the job ends with status 1.
@file-expect precious.txt precious
@file-reject precious.txt <cube
@file-expect TEPLAX_HTML/PerformanceErrors.html ERROR: MPI_Send: Send count = -1 less than 0 !
*/
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "teplax.h"

int main(int argc, char** argv) {
    const int pages = argc > 1 && strcmp(argv[1], "pages") == 0;
    int rank = -1, value = 0, line;
    FILE* file;

    MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    if (rank == 0) {
        /* The server made its page directory and its first document before
         * it let any process out of MPI_Init. */
        if (pages) {
            MPI_SOURCEINFO_Send(&value, -1, MPI_INT, MPI_PROC_NULL, 1, MPI_COMM_WORLD, 1, "links.c");
            rename("TEPLAX_HTML", "moved");
            mkdir("target", 0700);
            symlink("target", "TEPLAX_HTML");
            for (line = 1; line <= 40; ++line)
                MPI_SOURCEINFO_Send(&value, -1, MPI_INT, MPI_PROC_NULL, 1, MPI_COMM_WORLD, line, "links.c");
        } else {
            file = fopen("precious.txt", "w");
            fputs("precious\n", file);
            fclose(file);
            unlink("TeplaxLog.cube");
            symlink("precious.txt", "TeplaxLog.cube");
            MPI_SOURCEINFO_Send(&value, -1, MPI_INT, MPI_PROC_NULL, 1, MPI_COMM_WORLD, 9, "links.c");
        }
    }
    MPI_Finalize();
    return 0;
}
