/* The application's code before MPI_Init runs on every process, the
 * server's too; its exit handlers (atexit) and static destructors run once
 * per application process and never on the server's, which ran main only
 * up to MPI_Init.  A job of one process, under mpirun or started without
 * it, runs nothing of the application: it says so on stderr and ends with
 * status 1, and no handler runs.  With the argument "thread" the program
 * starts with MPI_Init_thread.
@case two_application_processes
@np 3
@exit 0
@no-findings
@stdout-count 3 before MPI_Init
@stdout-count 2 after MPI_Init
@file-count handlers.txt 2 atexit handler
@file-count handlers.txt 2 destructor
@case two_application_processes_init_thread
@np 3
@args thread
@exit 0
@no-findings
@stdout-count 2 after MPI_Init
@file-count handlers.txt 2 atexit handler
@file-count handlers.txt 2 destructor
@case one_process
@np 1
@exit 1
@stderr-count 1 Teplax: this job has one process, and the checker needs one process more than the application: the last process of the job becomes the debug server. Nothing was run.
@stdout-count 1 before MPI_Init
@stdout-count 0 after MPI_Init
@no-file handlers.txt
@no-file TeplaxLog.txt
@case one_process_init_thread
@np 1
@args thread
@exit 1
@stderr-count 1 the last process of the job becomes the debug server. Nothing was run.
@stdout-count 0 after MPI_Init
@no-file handlers.txt
@case without_mpirun
@direct
@exit 1
@stderr-count 1 Teplax: this job has one process, and the checker needs one process more than the application: the last process of the job becomes the debug server. Nothing was run.
@stdout-count 0 after MPI_Init
@no-file handlers.txt
@no-file TeplaxLog.txt
@case without_mpirun_init_thread
@direct
@args thread
@exit 1
@stderr-count 1 the last process of the job becomes the debug server. Nothing was run.
@stdout-count 0 after MPI_Init
@no-file handlers.txt
*/
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "teplax.h"

/* One line per run of a handler; appends from several processes do not mix. */
static void note(const char* line) {
    const int fd = open("handlers.txt", O_WRONLY | O_APPEND | O_CREAT, 0644);
    if (fd < 0) return;
    if (write(fd, line, strlen(line)) < 0) perror("handlers.txt");
    close(fd);
}

static void atExit(void) { note("atexit handler\n"); }

/* As a static destructor of C++ code: it runs at exit of every process
 * that ends through exit. */
__attribute__((destructor)) static void destructor(void) { note("destructor\n"); }

int main(int argc, char** argv) {
    int rank = -1, provided = -1;
    atexit(atExit);
    printf("before MPI_Init\n");
    if (argc > 1 && strcmp(argv[1], "thread") == 0)
        MPI_Init_thread(&argc, &argv, MPI_THREAD_SINGLE, &provided);
    else
        MPI_Init(&argc, &argv);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    printf("after MPI_Init on rank %d\n", rank);
    MPI_Finalize();
    return 0;
}
