/* What commit and free do to the datatypes the checks know, one scenario
 * per case (the program's argument), each run by 2 clients.  A type that
 * the checker never saw made is one built while checking was switched off:
 * the library knows it, the checks do not.
@np 3
@exit 0
@expect-count 1 End of Logfile
@reject all clients are pending
@case uncommitted_use
@args uncommitted_use
@expect-count 1 ERROR: MPI_Send: datatype is not committed!
@expect-count 2 ERROR: MPI_Bcast: Datatype is not committed!
@expect-count 3 Error from rank
@stdout rank 0 sent after the commit
@case double_commit
@args double_commit
@expect-count 2 NOTE: MPI_Type_commit: Datatype already committed!
@reject Error from rank
@reject Warning from rank
@case double_commit_below_note_gate
@args double_commit
@env TEPLAX_DEBUG_MODE=1
@reject already committed
@case double_commit_history
@args double_commit sourceinfo
@regex NOTE: MPI_Type_commit: Datatype already committed!\n\nArgument: datatype\n\nInformation for Resource of type MPI_Datatype:\ncreated at commit_free.c line: 97\ncommited at commit_free.c line: 98\n
@case free_twice
@args free_twice
@expect-count 2 ERROR: MPI_Type_free: Datatype is MPI_DATATYPE_NULL (already freed)!
@expect-count 2 ERROR: MPI_Type_free: Datatype is NOT valid!
@expect-count 4 Error from rank
@case free_predefined
@args free_predefined
@expect-count 2 ERROR: MPI_Type_free: Predefined datatype MPI_INT must not be freed!
@expect-count 2 Error from rank
@reject not valid
@stdout rank 1 still sends MPI_INT
@case commit_null
@args commit_null
@expect-count 2 ERROR: MPI_Type_commit: datatype is MPI_DATATYPE_NULL!
@expect-count 1 ERROR: MPI_Send: datatype is MPI_DATATYPE_NULL!
@expect-count 2 ERROR: MPI_Bcast: Datatype is MPI_DATATYPE_NULL!
@expect-count 2 NOTE: MPI_Type_commit: Datatype already committed!
@expect-count 5 Error from rank
@reject C-Type
@case commit_null_fortran
@args commit_null
@env TEPLAX_INTERFACE_MODE=1
@expect-count 2 ERROR: MPI_TYPE_COMMIT: datatype is MPI_DATATYPE_NULL!
@expect-count 2 ERROR: MPI_BCAST: Datatype is MPI_DATATYPE_NULL!
@reject C-Type
@case commit_unknown
@args commit_unknown
@expect-count 2 ERROR: MPI_Type_commit: datatype is not valid!
@expect-count 2 ERROR: MPI_Bcast: Datatype is not valid!
@expect-count 4 Error from rank
*/
#include <stdio.h>
#include <string.h>

#include "teplax.h"

#define HERE __LINE__, "commit_free.c"

int main(int argc, char** argv) {
    int rank, x[4] = {1, 2, 3, 4}, y[4] = {0, 0, 0, 0};
    MPI_Datatype t = MPI_DATATYPE_NULL, copy, unknown = MPI_DATATYPE_NULL;
    MPI_Status status;
    const char* what = argc > 1 ? argv[1] : "";

    if (argc > 2 && !strcmp(argv[2], "sourceinfo"))
        MPI_SOURCEINFO_Init(&argc, &argv, HERE);
    else
        MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    teplax_set_state(1);
    MPI_Type_contiguous(2, MPI_INT, &unknown);
    MPI_Type_commit(&unknown);
    teplax_set_state(0);

    if (!strcmp(what, "uncommitted_use")) {
        MPI_Type_contiguous(2, MPI_INT, &t);
        /* Both sides fail at once: nothing is sent. */
        if (rank == 0) MPI_Send(x, 1, t, 1, 0, MPI_COMM_WORLD);
        MPI_Bcast(x, 1, t, 0, MPI_COMM_WORLD);
        MPI_Type_commit(&t);
        if (rank == 0) {
            if (MPI_Send(x, 1, t, 1, 0, MPI_COMM_WORLD) == MPI_SUCCESS) printf("rank 0 sent after the commit\n");
        } else {
            MPI_Recv(y, 1, t, 0, 0, MPI_COMM_WORLD, &status);
        }
        MPI_Bcast(x, 1, t, 0, MPI_COMM_WORLD);
        MPI_Type_free(&t);
    } else if (!strcmp(what, "double_commit")) {
        MPI_SOURCEINFO_Type_contiguous(2, MPI_INT, &t, HERE);
        MPI_SOURCEINFO_Type_commit(&t, HERE);
        MPI_SOURCEINFO_Type_commit(&t, HERE);
        MPI_SOURCEINFO_Type_free(&t, HERE);
    } else if (!strcmp(what, "free_twice")) {
        MPI_Type_contiguous(2, MPI_INT, &t);
        MPI_Type_commit(&t);
        MPI_Type_free(&t);
        MPI_Type_free(&t);
        /* A handle the library holds, unknown to the checks. */
        MPI_Type_free(&unknown);
    } else if (!strcmp(what, "free_predefined")) {
        copy = MPI_INT;
        MPI_Type_free(&copy);
        if (MPI_Sendrecv(x, 1, MPI_INT, 1 - rank, 0, y, 1, MPI_INT, 1 - rank, 0, MPI_COMM_WORLD, &status) ==
            MPI_SUCCESS)
            printf("rank %d still sends MPI_INT\n", rank);
    } else if (!strcmp(what, "commit_null")) {
        t = MPI_DATATYPE_NULL;
        MPI_Type_commit(&t);
        if (rank == 0) MPI_Send(x, 1, t, 1, 0, MPI_COMM_WORLD);
        MPI_Bcast(x, 1, t, 0, MPI_COMM_WORLD);
        /* A predefined type is committed already and stays as it is. */
        copy = MPI_BYTE;
        MPI_Type_commit(&copy);
        MPI_Bcast(x, 1, MPI_BYTE, 0, MPI_COMM_WORLD);
    } else if (!strcmp(what, "commit_unknown")) {
        copy = unknown;
        MPI_Type_commit(&copy);
        MPI_Bcast(x, 1, copy, 0, MPI_COMM_WORLD);
    }
    if (unknown != MPI_DATATYPE_NULL) {
        teplax_set_state(1);
        MPI_Type_free(&unknown);
        teplax_set_state(0);
    }
    MPI_Finalize();
    return 0;
}
