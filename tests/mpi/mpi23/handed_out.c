/* Handles that calls without a communicator hand out, 2 clients: the
 * derived types that MPI_Type_get_contents and MPI_File_get_view return
 * are new (committed, used and freed by the program), the predefined ones
 * stay as they are, and the error handlers of files and windows count their references as those
 * of communicators do.  Nothing is judged wrong and nothing is left.
@np 3
@exit 0
@no-findings
@expect-count 1 End of Logfile
@reject all clients are pending
@stdout rank 0: decoded types used
@stdout rank 1: decoded types used
@stdout rank 0: view types used
@stdout rank 1: handlers of files and windows freed
*/
#include <stdio.h>

#include "teplax.h"

static int rank;

static int exchange(MPI_Datatype type, int expected) {
    int x[8], y[8];
    MPI_Status status;
    for (int i = 0; i < 8; ++i) x[i] = rank * 10 + i, y[i] = -1;
    return MPI_Sendrecv(x, 1, type, 1 - rank, 0, y, 1, type, 1 - rank, 0, MPI_COMM_WORLD, &status) == MPI_SUCCESS &&
           y[expected] == (1 - rank) * 10 + expected;
}

static int decoded(void) {
    int integers[4], ok = 1, ni, na, nd, combiner;
    MPI_Aint addresses[4];
    MPI_Datatype inner, outer, parts[2], got[2];
    int lengths[2] = {1, 1};
    MPI_Aint displacements[2] = {0, 2 * sizeof(int)};

    MPI_Type_contiguous(2, MPI_INT, &inner);
    MPI_Type_commit(&inner);
    parts[0] = MPI_INT;
    parts[1] = inner;
    MPI_Type_create_struct(2, lengths, displacements, parts, &outer);
    MPI_Type_free(&inner);
    MPI_Type_get_envelope(outer, &ni, &na, &nd, &combiner);
    MPI_Type_get_contents(outer, 4, 4, 2, integers, addresses, got);
    ok &= combiner == MPI_COMBINER_STRUCT && nd == 2 && got[0] == MPI_INT;
    /* The derived one is a type of its own; the predefined one is usable
     * without a commit and never freed. */
    MPI_Type_commit(&got[1]);
    ok &= exchange(got[1], 1);
    ok &= exchange(got[0], 0);
    MPI_Type_free(&got[1]);
    MPI_Type_free(&outer);
    return ok;
}

static int viewed(void) {
    int ok = 1;
    char name[32], representation[MPI_MAX_DATAREP_STRING];
    MPI_File file;
    MPI_Offset displacement;
    MPI_Datatype strided, etype, filetype;

    snprintf(name, sizeof name, "view.%d", rank);
    MPI_File_open(MPI_COMM_SELF, name, MPI_MODE_CREATE | MPI_MODE_RDWR | MPI_MODE_DELETE_ON_CLOSE, MPI_INFO_NULL,
                  &file);
    MPI_Type_vector(2, 1, 2, MPI_INT, &strided);
    MPI_Type_commit(&strided);
    MPI_File_set_view(file, 0, MPI_INT, strided, "native", MPI_INFO_NULL);
    MPI_File_get_view(file, &displacement, &etype, &filetype, representation);
    ok &= etype == MPI_INT;
    MPI_Type_commit(&filetype);
    ok &= exchange(filetype, 2);
    MPI_Type_free(&filetype);
    MPI_Type_free(&strided);
    MPI_File_close(&file);
    return ok;
}

static void file_handler(MPI_File* file, int* code, ...) { (void)file, (void)code; }
static void win_handler(MPI_Win* win, int* code, ...) { (void)win, (void)code; }

static int handlers(void) {
    char name[32];
    int cell = 0;
    MPI_File file;
    MPI_Win win;
    MPI_Errhandler handler, got;

    snprintf(name, sizeof name, "handler.%d", rank);
    MPI_File_open(MPI_COMM_SELF, name, MPI_MODE_CREATE | MPI_MODE_RDWR | MPI_MODE_DELETE_ON_CLOSE, MPI_INFO_NULL,
                  &file);
    /* The file holds the handler after the program freed its handle. */
    MPI_File_create_errhandler(file_handler, &handler);
    MPI_File_set_errhandler(file, handler);
    MPI_Errhandler_free(&handler);
    MPI_File_get_errhandler(file, &got);
    MPI_Errhandler_free(&got);
    MPI_File_close(&file);

    /* Likewise a window. */
    MPI_Win_create(&cell, sizeof cell, sizeof cell, MPI_INFO_NULL, MPI_COMM_WORLD, &win);
    MPI_Win_create_errhandler(win_handler, &handler);
    MPI_Win_set_errhandler(win, handler);
    MPI_Errhandler_free(&handler);
    MPI_Win_get_errhandler(win, &got);
    MPI_Errhandler_free(&got);
    MPI_Win_free(&win);
    return 1;
}

int main(int argc, char** argv) {
    MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    if (decoded()) printf("rank %d: decoded types used\n", rank);
    if (viewed()) printf("rank %d: view types used\n", rank);
    if (handlers()) printf("rank %d: handlers of files and windows freed\n", rank);
    MPI_Finalize();
    return 0;
}
