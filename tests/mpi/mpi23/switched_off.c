/* With checking switched off, the calls that pass through see the real
 * MPI_COMM_WORLD and no registry learns of the handles they make; switched
 * on again, MPI_COMM_WORLD is the application world once more, and
 * MPI_Comm_get_errhandler answers the application world's handler.
@np 5
@exit 0
@stdout off: the real world of 5
@stdout on: the application world of 4
@stdout on again: the application world of 4
@stdout MPI_Comm_get_errhandler: MPI_ERRORS_RETURN
@expect-count 4 ERROR: MPI_Bcast: Datatype is not valid!
@expect-count 4 Error from rank
@expect-count 1 End of Logfile
*/
#include <stdio.h>

#include "teplax.h"

/* The world a pass-through call names, as the real library knows it. */
static void show(const char* when) {
    int rank = -1, n = -1;
    MPI_Comm named = MPI_Comm_f2c(MPI_Comm_c2f(MPI_COMM_WORLD));
    PMPI_Comm_rank(named, &rank);
    PMPI_Comm_size(named, &n);
    if (rank == 0)
        printf("%s: the %s world of %d\n", when, named == MPI_COMM_WORLD ? "real" : "application", n);
}

int main(int argc, char** argv) {
    int x = 0;
    MPI_Datatype unknown;
    MPI_Init(&argc, &argv);
    show("on");
    teplax_set_state(1);
    show("off");
    MPI_Type_dup(MPI_INT, &unknown);
    teplax_set_state(0);
    show("on again");

    /* Both worlds, then the real one alone. */
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    teplax_set_state(1);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_ARE_FATAL);
    teplax_set_state(0);
    {
        int rank = -1;
        MPI_Errhandler handler = MPI_ERRHANDLER_NULL;
        MPI_Comm_rank(MPI_COMM_WORLD, &rank);
        MPI_Comm_get_errhandler(MPI_COMM_WORLD, &handler);
        if (rank == 0 && handler == MPI_ERRORS_RETURN) printf("MPI_Comm_get_errhandler: MPI_ERRORS_RETURN\n");
    }
    MPI_Bcast(&x, 1, unknown, 0, MPI_COMM_WORLD);
    teplax_set_state(1);
    MPI_Type_free(&unknown);
    teplax_set_state(0);
    MPI_Finalize();
    fflush(stdout);
    return 0;
}
