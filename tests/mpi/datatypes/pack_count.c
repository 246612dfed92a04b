/* Bad arguments to MPI_Pack, MPI_Pack_size, MPI_Unpack and the element
 * counts of a status, one scenario per case (the program's argument), each
 * run by 2 clients; the real call still runs and its errors return.
@np 3
@exit 0
@expect-count 1 End of Logfile
@reject all clients are pending
@case sizes
@args sizes
@expect-count 2 ERROR: MPI_Pack: Incount = -1 less than 0 !
@expect-count 2 WARNING: MPI_Pack: Incount= 0!
@expect-count 2 ERROR: MPI_Pack: Outsize = -1 less than 0 !
@expect-count 2 WARNING: MPI_Pack: Outsize = 0 !
@expect-count 2 ERROR: MPI_Pack_size: Incount = -2 less than 0 !
@expect-count 2 WARNING: MPI_Pack_size: Incount= 0!
@expect-count 2 WARNING: MPI_Unpack: Insize = 0 !
@expect-count 2 ERROR: MPI_Unpack: Outcount = -3 less than 0 !
@regex ERROR: MPI_Unpack: Insize = -1 less than 0 !\n\nOn Call: MPI_Unpack\n.*?WARNING: MPI_Unpack: Outcount= 0!\n\nOn Call: MPI_Unpack\n.*?ERROR: MPI_Unpack: Communicator is MPI_COMM_NULL!\n\nOn Call: MPI_Unpack\n.*?ERROR: MPI_Unpack: Datatype is not committed!
@expect-count 2 ERROR: MPI_Pack: Datatype is not committed!
@expect-count 2 ERROR: MPI_Pack_size: Datatype is not committed!
@expect-count 18 Error from rank
@expect-count 10 Warning from rank
@case sizes_errors_only
@args sizes
@env TEPLAX_DEBUG_MODE=0
@expect-count 18 Error from rank
@reject Warning from rank
@case handles
@args handles
@expect-count 2 ERROR: MPI_Pack: Datatype is MPI_DATATYPE_NULL!
@expect-count 2 ERROR: MPI_Unpack: datatype is not valid!
@expect-count 2 ERROR: MPI_Pack_size : Communicator is not valid!
@expect-count 2 ERROR: MPI_Pack: Datatype is Fortran-Type!
@expect-count 2 WARNING: MPI_Pack_size: Datatype is only optional!
@expect-count 8 Error from rank
@expect-count 2 Warning from rank
@reject reduction
@reject MPI_UB
@case handles_fortran
@args handles
@env TEPLAX_INTERFACE_MODE=1
@expect-count 2 ERROR: MPI_PACK: Datatype is MPI_DATATYPE_NULL!
@expect-count 2 WARNING: MPI_PACK_SIZE: Datatype is only optional!
@expect On Call: MPI_PACK
@reject Fortran-Type
@reject Datatype is C-Type
@case count_undefined
@args count_undefined
@expect-count 1 WARNING: MPI_Get_count: Count is MPI_UNDEFINED! 
@expect-count 1 WARNING: MPI_Get_elements: Count is MPI_UNDEFINED! 
@expect-count 1 ERROR: MPI_Get_count: Datatype is MPI_DATATYPE_NULL!
@expect-count 1 ERROR: MPI_Get_elements: Datatype is not committed!
@expect-count 2 Error from rank
@expect-count 2 Warning from rank
@stdout rank 1 counted 3 chars
@case count_undefined_errors_only
@args count_undefined
@env TEPLAX_DEBUG_MODE=0
@reject MPI_UNDEFINED!
@expect-count 2 Error from rank
*/
#include <stdio.h>
#include <string.h>

#include "teplax.h"

int main(int argc, char** argv) {
    int rank, pos, size, x[4] = {1, 2, 3, 4};
    char buf[64];
    MPI_Datatype pair, unknown;
    MPI_Comm stranger;
    const char* what = argc > 1 ? argv[1] : "";

    MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Type_contiguous(2, MPI_INT, &pair); /* left uncommitted */

    if (!strcmp(what, "sizes")) {
        pos = 0, MPI_Pack(x, -1, MPI_INT, buf, 64, &pos, MPI_COMM_WORLD);
        pos = 0, MPI_Pack(x, 0, MPI_INT, buf, 64, &pos, MPI_COMM_WORLD);
        pos = 0, MPI_Pack(x, 1, MPI_INT, buf, -1, &pos, MPI_COMM_WORLD);
        pos = 0, MPI_Pack(x, 1, MPI_INT, buf, 0, &pos, MPI_COMM_WORLD);
        MPI_Pack_size(-2, MPI_INT, MPI_COMM_WORLD, &size);
        MPI_Pack_size(0, MPI_INT, MPI_COMM_WORLD, &size);
        pos = 0, MPI_Unpack(buf, 0, &pos, x, 1, MPI_INT, MPI_COMM_WORLD);
        pos = 0, MPI_Unpack(buf, 64, &pos, x, -3, MPI_INT, MPI_COMM_WORLD);
        pos = 0, MPI_Unpack(buf, -1, &pos, x, 0, pair, MPI_COMM_NULL);
        pos = 0, MPI_Pack(x, 1, pair, buf, 64, &pos, MPI_COMM_WORLD);
        MPI_Pack_size(1, pair, MPI_COMM_WORLD, &size);
    } else if (!strcmp(what, "handles")) {
        teplax_set_state(1);
        MPI_Type_contiguous(2, MPI_INT, &unknown);
        MPI_Type_commit(&unknown);
        MPI_Comm_dup(MPI_COMM_SELF, &stranger);
        teplax_set_state(0);
        pos = 0, MPI_Pack(x, 1, MPI_DATATYPE_NULL, buf, 64, &pos, MPI_COMM_WORLD);
        pos = 0, MPI_Unpack(buf, 64, &pos, x, 1, unknown, MPI_COMM_WORLD);
        MPI_Pack_size(1, MPI_INT, stranger, &size);
        pos = 0, MPI_Pack(x, 1, MPI_REAL, buf, 64, &pos, MPI_COMM_WORLD);
        MPI_Pack_size(1, MPI_LONG_LONG_INT, MPI_COMM_WORLD, &size);
        MPI_Pack_size(1, MPI_UB, MPI_COMM_WORLD, &size);
        teplax_set_state(1);
        MPI_Type_free(&unknown);
        MPI_Comm_free(&stranger);
        teplax_set_state(0);
    } else if (!strcmp(what, "count_undefined")) {
        MPI_Status status;
        int n;
        if (rank == 0) {
            MPI_Send(buf, 3, MPI_CHAR, 1, 0, MPI_COMM_WORLD);
        } else {
            MPI_Recv(buf, 8, MPI_CHAR, 0, 0, MPI_COMM_WORLD, &status);
            MPI_Get_count(&status, MPI_INT, &n);
            MPI_Get_elements(&status, MPI_INT, &n);
            /* A count that holds MPI_UNDEFINED before a call that counts
             * well, or that fails, draws nothing. */
            n = MPI_UNDEFINED;
            MPI_Get_count(&status, MPI_CHAR, &n);
            if (n == 3) printf("rank 1 counted 3 chars\n");
            n = MPI_UNDEFINED;
            MPI_Get_count(&status, MPI_DATATYPE_NULL, &n);
            n = MPI_UNDEFINED;
            if (MPI_Get_elements(&status, pair, &n) != MPI_SUCCESS) n = MPI_UNDEFINED;
        }
    }
    MPI_Type_free(&pair);
    MPI_Finalize();
    return 0;
}
