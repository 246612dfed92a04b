/* The handles that the calls beyond MPI-1.2 make or free keep the
 * registries true, 4 clients: communicators made by them (a null result
 * among them) and disconnected, derived datatypes (committed by the checked
 * MPI_Type_commit; a duplicate of a committed type and a predefined Fortran
 * 90 type are usable at once), and a failed call registers nothing.  Every
 * checked call that uses them is quiet, and nothing is left over.
@np 5
@exit 0
@no-findings
@reject all clients are pending
@expect-count 1 End of Logfile
@stdout communicators made and freed
@stdout datatypes made and freed
@stdout failed duplicate returned an error
@case default
@case fortran_interface
@env TEPLAX_INTERFACE_MODE=1
@args fortran
*/
#include <stdio.h>
#include <string.h>

#include "teplax.h"

static int rank, size, failures = 0;

static void expect(int ok, const char* what) {
    if (ok) return;
    ++failures;
    printf("rank %d: FAILED %s\n", rank, what);
}

static void use(MPI_Comm comm, const char* what) {
    int n = -1;
    MPI_Comm_size(comm, &n);
    expect(n == size, what);
    MPI_Barrier(comm);
}

static void communicators(void) {
    MPI_Comm with_info, idup, graph, adjacent, odd;
    MPI_Request request;
    MPI_Status status;
    int left = (rank + size - 1) % size, right = (rank + 1) % size, weight = 1;

    MPI_Comm_dup_with_info(MPI_COMM_WORLD, MPI_INFO_NULL, &with_info);
    use(with_info, "dup_with_info");
    MPI_Comm_idup(MPI_COMM_WORLD, &idup, &request);
    MPI_Wait(&request, &status);
    use(idup, "idup");
    MPI_Dist_graph_create_adjacent(MPI_COMM_WORLD, 1, &left, &weight, 1, &right, &weight, MPI_INFO_NULL, 0,
                                   &adjacent);
    use(adjacent, "dist_graph_create_adjacent");
    {
        int degree = 1;
        MPI_Dist_graph_create(MPI_COMM_WORLD, 1, &rank, &degree, &right, &weight, MPI_INFO_NULL, 0, &graph);
        use(graph, "dist_graph_create");
    }
    /* The even ranks only: the odd ones get MPI_COMM_NULL, which is never
     * registered (it would be left over at the end). */
    MPI_Comm_split_type(MPI_COMM_WORLD, rank % 2 == 0 ? MPI_COMM_TYPE_SHARED : MPI_UNDEFINED, rank, MPI_INFO_NULL, &odd);
    expect((rank % 2 == 0) == (odd != MPI_COMM_NULL), "split_type with MPI_UNDEFINED");
    if (odd != MPI_COMM_NULL) {
        MPI_Barrier(odd);
        MPI_Comm_free(&odd);
    }

    MPI_Comm_free(&graph);
    MPI_Comm_free(&adjacent);
    MPI_Comm_free(&idup);
    /* Freed by disconnecting: the checker forgets it (else it would be left over). */
    MPI_Comm_disconnect(&with_info);
    expect(with_info == MPI_COMM_NULL, "disconnect");
    {
        MPI_Comm parent = MPI_COMM_WORLD;
        MPI_Comm_get_parent(&parent);
        expect(parent == MPI_COMM_NULL, "no parent");
    }
    if (rank == 0) printf("communicators made and freed\n");
}

static void datatypes(int fortran) {
    int x[8] = {0}, y[8] = {0}, lengths[2] = {1, 1}, ints[2] = {0, 2};
    MPI_Aint bytes[2] = {0, 2 * sizeof(int)};
    int full[1] = {8}, sub[1] = {4}, start[1] = {2};
    MPI_Datatype base = fortran ? MPI_INTEGER : MPI_INT;
    MPI_Datatype made[7], dup_committed, dup_derived, f90 = MPI_DATATYPE_NULL;
    MPI_Status status;
    int right = (rank + 1) % size, left = (rank + size - 1) % size;

    MPI_Type_create_hvector(2, 1, 2 * sizeof(int), base, &made[0]);
    MPI_Type_create_hindexed(2, lengths, bytes, base, &made[1]);
    MPI_Type_create_hindexed_block(2, 1, bytes, base, &made[2]);
    MPI_Type_create_indexed_block(2, 1, ints, base, &made[3]);
    MPI_Type_create_subarray(1, full, sub, start, MPI_ORDER_C, base, &made[4]);
    MPI_Type_create_resized(base, 0, 2 * sizeof(int), &made[5]);
    {
        MPI_Datatype types[2] = {base, base};
        MPI_Type_create_struct(2, lengths, bytes, types, &made[6]);
    }
    for (int i = 0; i < 7; ++i) {
        MPI_Type_commit(&made[i]);
        MPI_Sendrecv(x, 1, made[i], right, i, y, 1, made[i], left, i, MPI_COMM_WORLD, &status);
        MPI_Bcast(x, 1, made[i], 0, MPI_COMM_WORLD);
    }

    /* A duplicate has its original's committed state. */
    MPI_Type_dup(base, &dup_committed);
    MPI_Bcast(x, 2, dup_committed, 0, MPI_COMM_WORLD);
    MPI_Type_dup(made[6], &dup_derived);
    MPI_Bcast(x, 1, dup_derived, 0, MPI_COMM_WORLD);

    /* A failed call leaves the committed type in its variable as it was. */
    {
        MPI_Datatype kept = made[0];
        if (MPI_Type_dup(MPI_DATATYPE_NULL, &kept) != MPI_SUCCESS && rank == 0)
            printf("failed duplicate returned an error\n");
        expect(kept == made[0], "variable of a failed duplicate");
        MPI_Bcast(x, 1, kept, 0, MPI_COMM_WORLD);
    }

    /* Fortran 90 types are predefined: used without a commit, never freed. */
    if (MPI_Type_create_f90_integer(9, &f90) == MPI_SUCCESS) MPI_Bcast(x, 1, f90, 0, MPI_COMM_WORLD);

    MPI_Type_free(&dup_derived);
    MPI_Type_free(&dup_committed);
    for (int i = 0; i < 7; ++i) MPI_Type_free(&made[i]);
    if (rank == 0) printf("datatypes made and freed\n");
}

int main(int argc, char** argv) {
    MPI_Init(&argc, &argv);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Comm_size(MPI_COMM_WORLD, &size);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    communicators();
    datatypes(argc > 1 && strcmp(argv[1], "fortran") == 0);
    MPI_Finalize();
    fflush(stdout);
    return failures == 0 ? 0 : 1;
}
