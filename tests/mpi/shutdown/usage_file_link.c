/* A symbolic link named like a usage file of rank 0: its MPI_Finalize
 * refuses to write through it (its target keeps its content), says so on
 * stderr, writes the other usage files, and the job's status says that a
 * file was lost, without cutting short what the application does after
 * MPI_Finalize; rank 1 writes its files as usual.  With
 * "locations" the trackers keep full histories, which write the same files.
@np 3
@exit 1
@stderr-count 1 Teplax: refusing to create the usage file Teplax_ress_datatype_usage.0.mdg through the symbolic link of that name; nothing is written to it.
@stderr the job ends with status 1.
@stdout target unchanged
@file-expect Teplax_ress_comm_usage.0.mdg #Time	Resources-Used
@file-expect precious.txt precious
@file-expect Teplax_ress_datatype_usage.1.mdg #Time	Resources-Used
@case usage_curves
@case full_histories
@args locations
*/
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "teplax.h"

int main(int argc, char** argv) {
    const int located = argc > 1 && strcmp(argv[1], "locations") == 0;
    int rank = -1;
    char text[64] = "";
    MPI_Comm copy;
    MPI_Datatype pair;
    FILE* file;

    if (located)
        MPI_SOURCEINFO_Init(&argc, &argv, 30, "usage_file_link.c");
    else
        MPI_Init(&argc, &argv);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    if (rank == 0) {
        file = fopen("precious.txt", "w");
        fputs("precious\n", file);
        fclose(file);
        unlink("Teplax_ress_datatype_usage.0.mdg");
        symlink("precious.txt", "Teplax_ress_datatype_usage.0.mdg");
    }
    /* The link is there before any process writes a usage file. */
    MPI_Barrier(MPI_COMM_WORLD);
    if (located) {
        MPI_SOURCEINFO_Type_contiguous(2, MPI_INT, &pair, 44, "usage_file_link.c");
        MPI_SOURCEINFO_Type_free(&pair, 45, "usage_file_link.c");
        MPI_SOURCEINFO_Comm_dup(MPI_COMM_WORLD, &copy, 46, "usage_file_link.c");
        MPI_SOURCEINFO_Comm_free(&copy, 47, "usage_file_link.c");
    } else {
        MPI_Type_contiguous(2, MPI_INT, &pair);
        MPI_Type_free(&pair);
        MPI_Comm_dup(MPI_COMM_WORLD, &copy);
        MPI_Comm_free(&copy);
    }
    MPI_Finalize();
    if (rank == 0) {
        /* Work after MPI_Finalize is not cut short by the job's status. */
        usleep(500000);
        file = fopen("precious.txt", "r");
        if (file && fgets(text, sizeof text, file)) printf("target %s\n", strcmp(text, "precious\n") == 0 ? "unchanged" : "CHANGED");
        if (file) fclose(file);
    }
    return 0;
}
