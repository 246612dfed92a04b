/* The calls that may come before MPI_Init (and after MPI_Finalize) reach
 * the library, and their answers are the library's: MPI_Initialized,
 * MPI_Get_version, MPI_Wtime and MPI_Wtick, made by a static constructor of
 * a library that the program loads (the part of this file built with
 * TEPLAX_TEST_EARLY_LIBRARY), which runs before the checker's own static
 * data is set up; the program itself asks again after MPI_Finalize.
 * "version 1": the library's version is the one mpi.h names.
@np 3
@exit 0
@no-findings
@stdout early: initialized 0, version 1, clock 1
@stdout late: initialized 1, version 1
@expect-count 1 End of Logfile
@case relinked
@case preloaded
@preload
*/
#include <stdio.h>

#include <mpi.h>

#ifdef TEPLAX_TEST_EARLY_LIBRARY

int early_initialized = -1, early_version = -1, early_subversion = -1, early_clock = -1;

__attribute__((constructor)) static void ask_early(void) {
    MPI_Initialized(&early_initialized);
    MPI_Get_version(&early_version, &early_subversion);
    early_clock = MPI_Wtime() >= 0.0 && MPI_Wtick() > 0.0;
}

#else

extern int early_initialized, early_version, early_subversion, early_clock;

int main(int argc, char** argv) {
    int rank = -1, late_initialized = -1, late_version = -1, late_subversion = -1;
    MPI_Init(&argc, &argv);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Finalize();
    MPI_Initialized(&late_initialized);
    MPI_Get_version(&late_version, &late_subversion);
    if (rank == 0) {
        printf("early: initialized %d, version %d, clock %d\n", early_initialized,
               early_version == MPI_VERSION && early_subversion == MPI_SUBVERSION, early_clock);
        printf("late: initialized %d, version %d\n", late_initialized,
               late_version == MPI_VERSION && late_subversion == MPI_SUBVERSION);
    }
    return 0;
}

#endif
