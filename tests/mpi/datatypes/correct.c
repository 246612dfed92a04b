/* Correct programs with derived datatypes: no error and no warning.  A
 * vector built of an uncommitted contiguous type is committed, sent,
 * queried, packed, unpacked and freed; structures hold MPI_LB and MPI_UB
 * away from the ends and an uncommitted element; a pair type is packed and
 * counted; a type made by MPI_Type_create_struct is committed, used and
 * freed.
@np 3
@exit 0
@no-findings
@expect-count 1 End of Logfile
@stdout rank 1 checked every value
@case default
@case full_histories
@args sourceinfo
@case errors_return
@args errors_return
*/
#include <stdio.h>
#include <string.h>

#include "teplax.h"

static int failures = 0;
static void expect(int ok, const char* what) {
    if (!ok) printf("failed: %s\n", what), ++failures;
}

int main(int argc, char** argv) {
    int rank, i, pos, size, n;
    int x[8] = {1, 2, 3, 4, 5, 6, 7, 8}, y[8];
    char packed[256];
    MPI_Aint extent, lb, ub, base_address, address;
    MPI_Datatype pair, strided, bounded, mixed, modern, types[3];
    int lengths[3] = {1, 1, 1};
    MPI_Aint displs[3];
    MPI_Status status;

    if (argc > 1 && !strcmp(argv[1], "sourceinfo"))
        MPI_SOURCEINFO_Init(&argc, &argv, __LINE__, "correct.c");
    else
        MPI_Init(&argc, &argv);
    if (argc > 1 && !strcmp(argv[1], "errors_return")) MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);

    /* A vector of an uncommitted contiguous type. */
    MPI_Type_contiguous(2, MPI_INT, &pair);
    MPI_Type_vector(2, 1, 2, pair, &strided);
    MPI_Type_commit(&strided);
    MPI_Type_extent(strided, &extent);
    MPI_Type_size(strided, &size);
    MPI_Type_lb(strided, &lb);
    MPI_Type_ub(strided, &ub);
    expect(size == 4 * (int)sizeof(int) && extent == 6 * (MPI_Aint)sizeof(int) && lb == 0 && ub == extent, "queries");
    memset(y, 0, sizeof y);
    if (rank == 0) {
        MPI_Send(x, 1, strided, 1, 0, MPI_COMM_WORLD);
    } else {
        MPI_Recv(y, 1, strided, 0, 0, MPI_COMM_WORLD, &status);
        MPI_Get_count(&status, strided, &n);
        expect(n == 1, "count of the vector");
        MPI_Get_elements(&status, strided, &n);
        expect(n == 4, "elements of the vector");
        expect(y[0] == 1 && y[1] == 2 && y[4] == 5 && y[5] == 6 && y[2] == 0, "vector received");
    }
    MPI_Pack_size(1, strided, MPI_COMM_WORLD, &size);
    expect(size > 0 && size <= (int)sizeof packed, "pack size");
    pos = 0;
    MPI_Pack(x, 1, strided, packed, sizeof packed, &pos, MPI_COMM_WORLD);
    memset(y, 0, sizeof y);
    n = pos, pos = 0;
    MPI_Unpack(packed, n, &pos, y, 1, strided, MPI_COMM_WORLD);
    expect(y[0] == 1 && y[5] == 6 && y[3] == 0, "unpacked vector");
    MPI_Type_free(&strided);
    MPI_Type_free(&pair);

    /* Bounds markers anywhere in a structure, and an uncommitted element. */
    types[0] = MPI_INT, types[1] = MPI_LB, types[2] = MPI_UB;
    displs[0] = 0, displs[1] = 0, displs[2] = 2 * sizeof(int);
    MPI_Type_struct(3, lengths, displs, types, &bounded);
    MPI_Type_commit(&bounded);
    MPI_Type_extent(bounded, &extent);
    expect(extent == 2 * (MPI_Aint)sizeof(int), "extent set by MPI_UB");
    MPI_Type_contiguous(2, MPI_INT, &pair);
    MPI_Address(&x[0], &base_address);
    MPI_Address(&x[4], &address);
    types[0] = MPI_UB, types[1] = pair, types[2] = MPI_INT;
    displs[0] = 8 * sizeof(int), displs[1] = 0, displs[2] = address - base_address;
    MPI_Type_struct(3, lengths, displs, types, &mixed);
    MPI_Type_commit(&mixed);
    memset(y, 0, sizeof y);
    MPI_Sendrecv(x, 1, mixed, 1 - rank, 1, y, 1, mixed, 1 - rank, 1, MPI_COMM_WORLD, &status);
    expect(y[0] == 1 && y[1] == 2 && y[4] == 5 && y[2] == 0, "structure received");
    MPI_Sendrecv(x, 2, bounded, 1 - rank, 2, y, 2, bounded, 1 - rank, 2, MPI_COMM_WORLD, &status);
    MPI_Type_free(&mixed);
    MPI_Type_free(&pair);
    MPI_Type_free(&bounded);

    /* A pair type packed, unpacked and counted. */
    {
        struct {
            int value, index;
        } in[2] = {{7, 0}, {9, 1}}, out[2];
        pos = 0;
        MPI_Pack_size(2, MPI_2INT, MPI_COMM_WORLD, &size);
        MPI_Pack(in, 2, MPI_2INT, packed, sizeof packed, &pos, MPI_COMM_WORLD);
        n = pos, pos = 0;
        MPI_Unpack(packed, n, &pos, out, 2, MPI_2INT, MPI_COMM_WORLD);
        expect(out[1].value == 9 && out[1].index == 1, "pair unpacked");
        /* Sent as plain ints, counted as pairs. */
        MPI_Sendrecv(in, 4, MPI_INT, 1 - rank, 3, out, 4, MPI_INT, 1 - rank, 3, MPI_COMM_WORLD, &status);
        MPI_Get_count(&status, MPI_2INT, &n);
        expect(n == 2, "pairs counted");
        MPI_Get_elements(&status, MPI_2INT, &n);
        expect(n > 0 && n != MPI_UNDEFINED, "pair elements");
    }

    /* A type of MPI-2 made, committed, used and freed. */
    types[0] = MPI_INT, types[1] = MPI_INT;
    displs[0] = 0, displs[1] = 3 * sizeof(int);
    MPI_Type_create_struct(2, lengths, displs, types, &modern);
    MPI_Type_commit(&modern);
    memset(y, 0, sizeof y);
    MPI_Sendrecv(x, 1, modern, 1 - rank, 4, y, 1, modern, 1 - rank, 4, MPI_COMM_WORLD, &status);
    expect(y[0] == 1 && y[3] == 4 && y[1] == 0, "MPI-2 structure received");
    MPI_Bcast(x, 1, modern, 0, MPI_COMM_WORLD);
    pos = 0;
    MPI_Pack(x, 1, modern, packed, sizeof packed, &pos, MPI_COMM_WORLD);
    MPI_Type_free(&modern);

    for (i = 0; i < 8; ++i) expect(x[i] == i + 1, "send buffer untouched");
    if (failures == 0) printf("rank %d checked every value\n", rank);
    MPI_Finalize();
    return 0;
}
