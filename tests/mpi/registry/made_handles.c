/* Handles that the application makes are known to the checks: derived
 * datatypes once committed, groups, and communicators made from groups,
 * topologies and intercommunicators.  A correct program that uses them
 * gets no error and no warning.
@np 3
@exit 0
@no-findings
@expect-count 1 End of Logfile
@case default
@case fortran_commit
@env TEPLAX_INTERFACE_MODE=1
@args fortran
@case full_histories
@args sourceinfo
*/
#include <string.h>

#include "teplax.h"

int main(int argc, char** argv) {
    int rank, size, x[4] = {1, 2, 3, 4}, y[4] = {0, 0, 0, 0};
    int dims[1] = {0}, periods[1] = {0}, one = 1, zero = 0;
    MPI_Datatype pair, strided;
    MPI_Group world, firsts;
    MPI_Comm sub, cart, graph, split, inter, merged;
    MPI_Status status;
    /* Under the Fortran interface the types are built from a Fortran type. */
    MPI_Datatype base = argc > 1 && strcmp(argv[1], "fortran") == 0 ? MPI_INTEGER : MPI_INT;

    if (argc > 1 && strcmp(argv[1], "sourceinfo") == 0)
        MPI_SOURCEINFO_Init(&argc, &argv, 30, "made_handles.c");
    else
        MPI_Init(&argc, &argv);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Comm_size(MPI_COMM_WORLD, &size);

    MPI_Type_contiguous(2, base, &pair);
    MPI_Type_commit(&pair);
    MPI_Type_vector(2, 1, 2, base, &strided);
    MPI_Type_commit(&strided);
    MPI_Sendrecv(x, 1, pair, 1 - rank, 0, y, 1, pair, 1 - rank, 0, MPI_COMM_WORLD, &status);
    MPI_Sendrecv(x, 1, strided, 1 - rank, 1, y, 1, strided, 1 - rank, 1, MPI_COMM_WORLD, &status);
    MPI_Bcast(x, 1, pair, 0, MPI_COMM_WORLD);
    MPI_Type_free(&pair);
    MPI_Type_free(&strided);

    MPI_Comm_group(MPI_COMM_WORLD, &world);
    MPI_Group_incl(world, 1, &zero, &firsts);
    MPI_Comm_create(MPI_COMM_WORLD, world, &sub);
    MPI_Barrier(sub);
    MPI_Group_free(&firsts);
    MPI_Group_free(&world);
    MPI_Comm_free(&sub);

    MPI_Dims_create(size, 1, dims);
    MPI_Cart_create(MPI_COMM_WORLD, 1, dims, periods, 0, &cart);
    MPI_Barrier(cart);
    MPI_Comm_free(&cart);
    {
        int index[2] = {1, 2}, edges[2] = {1, 0};
        MPI_Graph_create(MPI_COMM_WORLD, 2, index, edges, 0, &graph);
        MPI_Barrier(graph);
        MPI_Comm_free(&graph);
    }
    MPI_Comm_split(MPI_COMM_WORLD, rank, 0, &split);
    MPI_Intercomm_create(split, 0, MPI_COMM_WORLD, 1 - rank, 5, &inter);
    MPI_Intercomm_merge(inter, rank, &merged);
    MPI_Barrier(merged);
    MPI_Comm_free(&merged);
    MPI_Comm_free(&inter);
    MPI_Comm_free(&split);
    (void)one;
    MPI_Finalize();
    return 0;
}
