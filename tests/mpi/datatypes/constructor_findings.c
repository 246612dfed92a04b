/* Bad arguments to the six type constructors, one scenario per case (the
 * program's argument), each run by 2 clients: every finding comes once per
 * client, and the real constructor still runs (its errors return).
@np 3
@exit 0
@expect-count 1 End of Logfile
@reject all clients are pending
@case counts
@args counts
@expect-count 2 ERROR: MPI_Type_contiguous: Count = -1 less than 0 !
@expect-count 2 ERROR: MPI_Type_vector: Count = -2 less than 0 !
@expect-count 2 ERROR: MPI_Type_hvector: Count = -3 less than 0 !
@expect-count 2 ERROR: MPI_Type_indexed: Count = -4 less than 0 !
@expect-count 2 ERROR: MPI_Type_hindexed: Count = -5 less than 0 !
@expect-count 2 ERROR: MPI_Type_struct: Count = -6 less than 0 !
@expect-count 2 WARNING: MPI_Type_contiguous: Count= 0!
@expect-count 2 WARNING: MPI_Type_vector: Count= 0!
@expect-count 2 WARNING: MPI_Type_hvector: Count= 0!
@expect-count 2 WARNING: MPI_Type_indexed: Count= 0!
@expect-count 2 WARNING: MPI_Type_hindexed: Count= 0!
@expect-count 2 WARNING: MPI_Type_struct: Count= 0!
@expect-count 12 Error from rank
@reject blocklength
@reject null pointer
@case counts_errors_only
@args counts
@env TEPLAX_DEBUG_MODE=0
@expect-count 12 Error from rank
@reject Warning from rank
@case counts_silent
@args counts
@env TEPLAX_DEBUG_MODE=-1
@reject Error from rank
@reject Warning from rank
@case blocklengths
@args blocklengths
@expect-count 2 ERROR: MPI_Type_vector: blocklength less than 0!
@expect-count 2 WARNING: MPI_Type_vector: blocklength = 0!
@expect-count 2 WARNING: MPI_Type_hvector: blocklength = 0!
@expect-count 2 ERROR: MPI_Type_hvector: blocklength less than 0!
@regex WARNING: MPI_Type_indexed: blocklength\[1\] = 0!\n\nOn Call: MPI_Type_indexed\n.*?ERROR: MPI_Type_indexed: blocklength\[2\] less than 0!
@expect-count 2 WARNING: MPI_Type_hindexed: blocklength[1] = 0!
@expect-count 2 ERROR: MPI_Type_hindexed: blocklength[2] less than 0!
@expect-count 2 WARNING: MPI_Type_struct: blocklength[1] = 0!
@expect-count 2 ERROR: MPI_Type_struct: blocklength[2] less than 0!
@expect-count 10 Error from rank
@expect-count 10 Warning from rank
@reject stride
@reject blocklength[0]
@case oldtypes
@args oldtypes
@expect-count 2 ERROR: MPI_Type_contiguous: oldtype is MPI_DATATYPE_NULL!
@expect-count 2 WARNING: MPI_Type_contiguous: oldtype is for reduction functions (C)!
@expect-count 2 ERROR: MPI_Type_contiguous: oldtype is Fortran-Type!
@expect-count 2 ERROR: MPI_Type_vector: oldtype is not valid!
@expect-count 2 ERROR: MPI_Type_struct: datatype[1] is not valid!
@expect-count 2 ERROR: MPI_Type_struct: datatype[2] is MPI_DATATYPE_NULL!
@expect-count 2 ERROR: MPI_Type_struct: datatype [3] is Fortran-Type!
@expect-count 12 Error from rank
@expect-count 2 Warning from rank
@reject not committed
@reject MPI_LB
@reject MPI_UB
@case oldtypes_fortran
@args oldtypes
@env TEPLAX_INTERFACE_MODE=1
@expect-count 2 ERROR: MPI_TYPE_CONTIGUOUS: oldtype is for reduction functions (C)!
@expect-count 2 ERROR: MPI_TYPE_HVECTOR: oldtype is C-Type!
@expect-count 2 ERROR: MPI_TYPE_STRUCT: datatype[0] is C-Type!
@reject Fortran-Type
@case null_pointers
@args null_pointers
@expect-count 2 ERROR: MPI_Type_contiguous: newtype is a null pointer!
@expect-count 2 ERROR: MPI_Type_indexed: array_of_blocklengths is a null pointer!
@expect-count 2 ERROR: MPI_Type_hindexed: array_of_displacements is a null pointer!
@expect-count 2 ERROR: MPI_Type_struct: array_of_types is a null pointer!
@expect-count 2 ERROR: MPI_Type_commit: datatype is a null pointer!
@expect-count 2 ERROR: MPI_Type_free: datatype is a null pointer!
@expect-count 2 ERROR: MPI_Get_count: count is a null pointer!
@expect-count 2 ERROR: MPI_Get_count: status is a null pointer!
@expect-count 2 ERROR: MPI_Get_elements: count is a null pointer!
@expect-count 18 Error from rank
@stdout rank 1 got MPI_ERR_ARG 3 times
@expect-count 2 WARNING: MPI_Type_indexed: Count= 0!
@stdout rank 0 made no type of null arrays
*/
#include <stdio.h>
#include <string.h>

#include "teplax.h"

static int lens[3] = {1, 0, -2}, ones[4] = {1, 1, 1, 1}, displs[4] = {0, 2, 4, 6};
static MPI_Aint bytes[4] = {0, 8, 16, 24};

/* Frees a type the library made; a failed constructor made none. */
static void drop(MPI_Datatype* t) {
    if (*t != MPI_DATATYPE_NULL) MPI_Type_free(t);
    *t = MPI_DATATYPE_NULL;
}

int main(int argc, char** argv) {
    int rank;
    MPI_Datatype t = MPI_DATATYPE_NULL, base = MPI_DATATYPE_NULL, unknown = MPI_DATATYPE_NULL;
    const char* what = argc > 1 ? argv[1] : "";

    MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);

    if (!strcmp(what, "counts")) {
        MPI_Datatype types[1] = {MPI_INT};
        MPI_Type_contiguous(-1, MPI_INT, &t), drop(&t);
        MPI_Type_vector(-2, 1, 2, MPI_INT, &t), drop(&t);
        MPI_Type_hvector(-3, 1, 8, MPI_INT, &t), drop(&t);
        MPI_Type_indexed(-4, ones, displs, MPI_INT, &t), drop(&t);
        MPI_Type_hindexed(-5, ones, bytes, MPI_INT, &t), drop(&t);
        MPI_Type_struct(-6, ones, bytes, types, &t), drop(&t);
        MPI_Type_contiguous(0, MPI_INT, &t), drop(&t);
        MPI_Type_vector(0, 1, 2, MPI_INT, &t), drop(&t);
        MPI_Type_hvector(0, 1, 8, MPI_INT, &t), drop(&t);
        MPI_Type_indexed(0, ones, displs, MPI_INT, &t), drop(&t);
        MPI_Type_hindexed(0, ones, bytes, MPI_INT, &t), drop(&t);
        MPI_Type_struct(0, ones, bytes, types, &t), drop(&t);
    } else if (!strcmp(what, "blocklengths")) {
        MPI_Datatype types[3] = {MPI_INT, MPI_INT, MPI_INT};
        MPI_Type_vector(2, -1, 2, MPI_INT, &t), drop(&t);
        MPI_Type_vector(2, 0, -5, MPI_INT, &t), drop(&t);
        MPI_Type_hvector(2, 0, 8, MPI_INT, &t), drop(&t);
        MPI_Type_hvector(2, -1, -8, MPI_INT, &t), drop(&t);
        MPI_Type_indexed(3, lens, displs, MPI_INT, &t), drop(&t);
        MPI_Type_hindexed(3, lens, bytes, MPI_INT, &t), drop(&t);
        MPI_Type_struct(3, lens, bytes, types, &t), drop(&t);
    } else if (!strcmp(what, "oldtypes")) {
        /* A type the library knows and the checker never saw made. */
        teplax_set_state(1);
        MPI_Type_contiguous(2, MPI_INT, &unknown);
        MPI_Type_commit(&unknown);
        teplax_set_state(0);
        MPI_Type_contiguous(2, MPI_INT, &base);
        {
            MPI_Datatype types[4] = {MPI_INT, unknown, MPI_DATATYPE_NULL, MPI_REAL};
            MPI_Type_contiguous(1, MPI_DATATYPE_NULL, &t), drop(&t);
            MPI_Type_contiguous(1, MPI_2INT, &t), drop(&t);
            MPI_Type_contiguous(1, MPI_REAL, &t), drop(&t);
            MPI_Type_hvector(2, 1, 8, MPI_INT, &t), drop(&t);
            MPI_Type_vector(2, 1, 2, base, &t), drop(&t); /* uncommitted: fine */
            MPI_Type_vector(2, 1, 2, unknown, &t), drop(&t);
            MPI_Type_indexed(2, ones, displs, MPI_LB, &t), drop(&t);
            MPI_Type_struct(4, ones, bytes, types, &t), drop(&t);
        }
        drop(&base);
        teplax_set_state(1);
        MPI_Type_free(&unknown);
        teplax_set_state(0);
    } else if (!strcmp(what, "null_pointers")) {
        MPI_Datatype types[2] = {MPI_INT, MPI_INT};
        MPI_Status status;
        int x = 0, made = 0;
        MPI_Type_contiguous(2, MPI_INT, NULL);
        MPI_Type_indexed(2, NULL, displs, MPI_INT, &t), made += t != MPI_DATATYPE_NULL, drop(&t);
        MPI_Type_hindexed(2, ones, NULL, MPI_INT, &t), made += t != MPI_DATATYPE_NULL, drop(&t);
        MPI_Type_struct(2, ones, bytes, NULL, &t), made += t != MPI_DATATYPE_NULL, drop(&t);
        /* With no entries the arrays are not read. */
        MPI_Type_indexed(0, NULL, NULL, MPI_INT, &t), drop(&t);
        MPI_Type_commit(NULL);
        MPI_Type_free(NULL);
        MPI_Sendrecv(&x, 1, MPI_INT, rank, 0, &x, 1, MPI_INT, rank, 0, MPI_COMM_WORLD, &status);
        /* The library would follow these pointers: the checker answers. */
        {
            int refused = 0, n = 0;
            refused += MPI_Get_count(&status, MPI_INT, NULL) == MPI_ERR_ARG;
            refused += MPI_Get_count(NULL, MPI_INT, &n) == MPI_ERR_ARG;
            refused += MPI_Get_elements(&status, MPI_INT, NULL) == MPI_ERR_ARG;
            printf("rank %d got MPI_ERR_ARG %d times\n", rank, refused);
        }
        if (made == 0) printf("rank %d made no type of null arrays\n", rank);
        (void)types;
    }
    MPI_Finalize();
    return 0;
}
