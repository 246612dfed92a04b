/* Cartesian topologies under check, one scenario per case (the program's
 * argument), 4 clients: every finding is made on every client, and the
 * real call still runs (errors return).
@np 5
@exit 0
@case periodic_grid_is_correct
@args correct
@stdout grid ok
@no-findings
@reject Text: NOTE: MPI_
@case zero_dimensions
@args zero
@stdout zero ok
@no-findings
@reject Text: NOTE: MPI_
@case grid_larger_than_comm
@args larger
@expect-count 4 ERROR: MPI_Cart_create: New topology is larger than old communicator:
@expect-count 4  comm size = 4, total size = 6
@reject smaller
@case grid_smaller_than_comm
@args smaller
@expect-count 4 WARNING: MPI_Cart_create: New topology is smaller than old communicator: Some nodes will get MPI_COMM_NULL.
@expect-count 4  comm size = 4, total size = 3
@expect-count 4 Warning from rank
@stdout left out 1
@case grid_smaller_errors_only
@args smaller
@env TEPLAX_DEBUG_MODE=0
@reject Warning from rank
@reject Error from rank
@case grid_with_empty_or_negative_dimension
@args nonpositive
@expect-count 4 ERROR: MPI_Cart_create: dims[0] = 0 ! Every dimension of a grid needs at least one process.
@expect-count 4 ERROR: MPI_Cart_create: dims[0] = -2 less than 0 !
@expect-count 4 ERROR: MPI_Cart_create: dims[1] = -2 less than 0 !
@expect-count 4 ERROR: MPI_Cart_map: dims[1] = 0 ! Every dimension of a grid needs at least one process.
@expect-count 16 Error from rank
@reject New topology
@stdout after nonpositive
@case grid_too_large_for_an_int
@args huge
@expect-count 4 ERROR: MPI_Cart_create: New topology is larger than old communicator:
@expect-count 4  comm size = 4, total size = 4294967296
@case coordinates_out_of_range
@args coords
@expect-count 4 ERROR: MPI_Cart_rank: coordinate(0) less than 0 in non-periodic dimension!
@expect-count 4 ERROR: MPI_Cart_rank: coordinate(0) out of range in non-periodic dimension!
@expect-count 8 Error from rank
@reject coordinate(1)
@case rank_of_coordinates_out_of_communicator
@args coords_rank
@expect-count 4 ERROR: MPI_Cart_coords: Rank out of communicator!
@expect-count 4 ERROR: MPI_Cart_coords: Rank less than 0 !
@expect-count 8 Error from rank
@case maxdims
@args maxdims
@expect-count 4 WARNING: MPI_Cart_getMaxdims = 0 !
@expect-count 4 ERROR: MPI_Cart_get: Maxdims less than 0 !
@expect-count 4 Warning from rank
@expect-count 4 Error from rank
@case shift_direction_outside_the_grid
@args shift
@expect-count 4 ERROR: MPI_Cart_shift: Direction = 2 is not a dimension of the grid (ndims = 2) !
@expect-count 4 ERROR: MPI_Cart_shift: Direction = -1 less than 0 !
@expect-count 8 Error from rank
@case queries_without_cartesian_topology
@args no_topology
@expect-count 4 ERROR: MPI_Cart_coords: Communicator has no cartesian structure ! 
@expect-count 4 ERROR: MPI_Cartdim_get: Communicator has no cartesian structure ! 
@expect-count 4 ERROR: MPI_Cart_shift: Communicator has no cartesian structure ! 
@expect-count 4 ERROR: MPI_Cart_sub: Communicator has no cartesian structure ! 
@expect-count 4 ERROR: MPI_Graphdims_get: Communicator has no graph structure ! 
@expect-count 20 Error from rank
@stdout after no_topology
@case queries_on_comm_null
@args comm_null
@expect-count 4 ERROR: MPI_Cart_coords: Communicator is MPI_COMM_NULL!
@expect-count 4 ERROR: MPI_Cart_get: Communicator is MPI_COMM_NULL!
@expect-count 4 ERROR: MPI_Cart_rank: Communicator is MPI_COMM_NULL!
@expect-count 4 ERROR: MPI_Cart_shift: Communicator is MPI_COMM_NULL!
@expect-count 4 ERROR: MPI_Cart_sub: Communicator is MPI_COMM_NULL!
@expect-count 4 ERROR: MPI_Cartdim_get: Communicator is MPI_COMM_NULL!
@expect-count 4 ERROR: MPI_Cart_create: Communicator is MPI_COMM_NULL!
@expect-count 4 ERROR: MPI_Cart_map: Communicator is MPI_COMM_NULL!
@expect-count 4 ERROR: MPI_Graph_create: Communicator is MPI_COMM_NULL!
@expect-count 4 ERROR: MPI_Graph_map: Communicator is MPI_COMM_NULL!
@expect-count 4 ERROR: MPI_Graph_neighbors_count: Communicator is MPI_COMM_NULL!
@expect-count 4 ERROR: MPI_Graphdims_get: Communicator is MPI_COMM_NULL!
@expect-count 48 Error from rank
@reject structure
@reject New topology
@reject ERROR: MPI_Topo_test
@stdout refused 52 of 52
@case unknown_communicator
@args unknown
@expect-count 4 ERROR: MPI_Cart_coords :Communicator is not valid!
@expect-count 4 ERROR: MPI_Cart_create : Communicator is not valid!
@expect-count 4 ERROR: MPI_Graph_get :Communicator is not valid!
@expect-count 12 Error from rank
@reject structure
@case dims_create
@args dims
@expect-count 4 ERROR: MPI_Dims_create: Number of nodes in dims greater than nnodes!
@expect-count 4 ERROR: MPI_Dims_create: Nnodes=6 is not a multiple of the product of entries in dims (=12) !
@expect-count 4 ERROR: MPI_Dims_create: dim[0] less than 0 !
@expect-count 12 Error from rank
@expect-count 12 WARNING: MPI_Dims_create: No entries in dims to be set!
@expect-count 12 Warning from rank
@reject Nnodes=12
@case dims_create_valid
@args dims_valid
@stdout dims ok
@no-findings
*/
#include <stdio.h>
#include <string.h>

#include "teplax.h"

static int rank, size;

static int same(const int* a, const int* b, int n) {
    for (int i = 0; i < n; ++i)
        if (a[i] != b[i]) return 0;
    return 1;
}

int main(int argc, char** argv) {
    MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Comm_size(MPI_COMM_WORLD, &size);
    const char* what = argc > 1 ? argv[1] : "";
    MPI_Comm grid = MPI_COMM_NULL, row = MPI_COMM_NULL;
    int dims[3] = {2, 2, 0}, periods[3] = {1, 1, 0}, coords[3], n = -1, source, dest, status;

    if (!strcmp(what, "correct")) {
        /* A periodic 2 x 2 grid: shift, sub, coordinates and rank. */
        int ok = 1, mine[2], back = -1, remain[2] = {1, 0}, r;
        MPI_Cart_create(MPI_COMM_WORLD, 2, dims, periods, 0, &grid);
        MPI_Topo_test(grid, &status);
        ok &= status == MPI_CART;
        MPI_Cartdim_get(grid, &n);
        ok &= n == 2;
        MPI_Comm_rank(grid, &r);
        MPI_Cart_coords(grid, r, 2, mine);
        MPI_Cart_rank(grid, mine, &back);
        ok &= back == r;
        int wrapped[2] = {mine[0] + 2, mine[1] - 2}; /* periodic: any coordinate */
        MPI_Cart_rank(grid, wrapped, &back);
        ok &= back == r;
        MPI_Cart_shift(grid, 0, 1, &source, &dest);
        MPI_Cart_shift(grid, 1, -1, &source, &dest);
        ok &= source != MPI_PROC_NULL && dest != MPI_PROC_NULL;
        int got[2], per[2], at[2];
        MPI_Cart_get(grid, 2, got, per, at);
        ok &= same(got, dims, 2) && same(at, mine, 2) && per[0] == 1;
        MPI_Cart_sub(grid, remain, &row);
        MPI_Comm_size(row, &n);
        ok &= n == 2;
        MPI_Cart_map(MPI_COMM_WORLD, 2, dims, periods, &back);
        ok &= back == r;
        MPI_Sendrecv_replace(&r, 1, MPI_INT, dest, 0, source, 0, grid, MPI_STATUS_IGNORE);
        MPI_Comm_free(&row);
        MPI_Comm_free(&grid);
        if (rank == 0 && ok) printf("grid ok\n");
    } else if (!strcmp(what, "zero")) {
        /* A grid of no dimensions on each process: dims, periods and
         * remain_dims have no entries, so null pointers are correct. */
        int ok = MPI_Cart_create(MPI_COMM_SELF, 0, NULL, NULL, 0, &grid) == MPI_SUCCESS && grid != MPI_COMM_NULL;
        MPI_Cartdim_get(grid, &n);
        ok &= n == 0;
        ok &= MPI_Cart_sub(grid, NULL, &row) == MPI_SUCCESS && row != MPI_COMM_NULL;
        MPI_Comm_size(row, &n);
        ok &= n == 1;
        MPI_Comm_free(&row);
        MPI_Comm_free(&grid);
        MPI_Allreduce(MPI_IN_PLACE, &ok, 1, MPI_INT, MPI_LAND, MPI_COMM_WORLD);
        if (rank == 0 && ok) printf("zero ok\n");
    } else if (!strcmp(what, "larger")) {
        int d[2] = {2, 3};
        MPI_Cart_create(MPI_COMM_WORLD, 2, d, periods, 0, &grid);
    } else if (!strcmp(what, "smaller")) {
        int d[2] = {1, 3};
        MPI_Cart_create(MPI_COMM_WORLD, 2, d, periods, 1, &grid);
        if (grid == MPI_COMM_NULL)
            printf("left out %d\n", 1);
        else
            MPI_Comm_free(&grid);
    } else if (!strcmp(what, "nonpositive")) {
        int empty[2] = {0, 2}, negative[2] = {-2, -2}, map[2] = {4, 0};
        MPI_Cart_create(MPI_COMM_WORLD, 2, empty, periods, 0, &grid);
        MPI_Cart_create(MPI_COMM_WORLD, 2, negative, periods, 0, &grid);
        MPI_Cart_map(MPI_COMM_WORLD, 2, map, periods, &n);
        if (rank == 0) printf("after nonpositive\n");
    } else if (!strcmp(what, "huge")) {
        /* 65536 x 65536 is 0 in int arithmetic. */
        int d[2] = {65536, 65536};
        MPI_Cart_create(MPI_COMM_WORLD, 2, d, periods, 0, &grid);
    } else if (!strcmp(what, "coords")) {
        int d[2] = {2, 2}, p[2] = {0, 1}, below[2] = {-1, 7}, beyond[2] = {2, 0};
        MPI_Cart_create(MPI_COMM_WORLD, 2, d, p, 0, &grid);
        MPI_Cart_rank(grid, below, &n);
        MPI_Cart_rank(grid, beyond, &n);
        MPI_Comm_free(&grid);
    } else if (!strcmp(what, "coords_rank")) {
        MPI_Cart_create(MPI_COMM_WORLD, 2, dims, periods, 0, &grid);
        MPI_Cart_coords(grid, size, 2, coords);
        MPI_Cart_coords(grid, -1, 2, coords);
        MPI_Comm_free(&grid);
    } else if (!strcmp(what, "maxdims")) {
        int got[2], per[2], at[2];
        MPI_Cart_create(MPI_COMM_WORLD, 2, dims, periods, 0, &grid);
        MPI_Cart_get(grid, 0, got, per, at);
        MPI_Cart_get(grid, -3, got, per, at);
        MPI_Comm_free(&grid);
    } else if (!strcmp(what, "shift")) {
        MPI_Cart_create(MPI_COMM_WORLD, 2, dims, periods, 0, &grid);
        MPI_Cart_shift(grid, 2, 1, &source, &dest);
        MPI_Cart_shift(grid, -1, 1, &source, &dest);
        MPI_Comm_free(&grid);
    } else if (!strcmp(what, "no_topology")) {
        int remain[2] = {1, 0};
        MPI_Cart_coords(MPI_COMM_WORLD, 0, 2, coords);
        MPI_Cartdim_get(MPI_COMM_WORLD, &n);
        MPI_Cart_shift(MPI_COMM_WORLD, 0, 1, &source, &dest);
        MPI_Cart_sub(MPI_COMM_WORLD, remain, &row);
        MPI_Cart_create(MPI_COMM_WORLD, 2, dims, periods, 0, &grid);
        int nodes, edges;
        MPI_Graphdims_get(grid, &nodes, &edges);
        MPI_Comm_free(&grid);
        if (rank == 0) printf("after no_topology\n");
    } else if (!strcmp(what, "comm_null")) {
        /* Every call reaches the library, which refuses MPI_COMM_NULL; the
         * checks themselves do not ask it about the null communicator. */
        int remain[2] = {1, 0}, got[2], per[2], at[2], index[1] = {0}, edges[1] = {0}, errors = 0;
        errors += MPI_Cart_coords(MPI_COMM_NULL, 0, 2, coords) != MPI_SUCCESS;
        errors += MPI_Cart_get(MPI_COMM_NULL, 2, got, per, at) != MPI_SUCCESS;
        errors += MPI_Cart_rank(MPI_COMM_NULL, coords, &n) != MPI_SUCCESS;
        errors += MPI_Cart_shift(MPI_COMM_NULL, 0, 1, &source, &dest) != MPI_SUCCESS;
        errors += MPI_Cart_sub(MPI_COMM_NULL, remain, &row) != MPI_SUCCESS;
        errors += MPI_Cartdim_get(MPI_COMM_NULL, &n) != MPI_SUCCESS;
        errors += MPI_Cart_create(MPI_COMM_NULL, 2, dims, periods, 0, &grid) != MPI_SUCCESS;
        errors += MPI_Cart_map(MPI_COMM_NULL, 2, dims, periods, &n) != MPI_SUCCESS;
        errors += MPI_Graph_create(MPI_COMM_NULL, 1, index, edges, 0, &grid) != MPI_SUCCESS;
        errors += MPI_Graph_map(MPI_COMM_NULL, 1, index, edges, &n) != MPI_SUCCESS;
        errors += MPI_Graph_neighbors_count(MPI_COMM_NULL, 0, &n) != MPI_SUCCESS;
        errors += MPI_Graphdims_get(MPI_COMM_NULL, &n, &n) != MPI_SUCCESS;
        errors += MPI_Topo_test(MPI_COMM_NULL, &status) != MPI_SUCCESS;
        MPI_Allreduce(MPI_IN_PLACE, &errors, 1, MPI_INT, MPI_SUM, MPI_COMM_WORLD);
        if (rank == 0) printf("refused %d of %d\n", errors, 13 * size);
    } else if (!strcmp(what, "unknown")) {
        /* A live communicator the checker never saw. */
        MPI_Comm unseen;
        int index[1] = {0}, edges[1] = {0}, d[1] = {1}, p[1] = {0};
        teplax_set_state(1);
        MPI_Comm_dup(MPI_COMM_SELF, &unseen);
        MPI_Comm_set_errhandler(unseen, MPI_ERRORS_RETURN);
        teplax_set_state(0);
        MPI_Cart_coords(unseen, 0, 1, coords);
        MPI_Cart_create(unseen, 1, d, p, 0, &grid);
        MPI_Graph_get(unseen, 1, 1, index, edges);
        if (grid != MPI_COMM_NULL) MPI_Comm_free(&grid);
        teplax_set_state(1);
        MPI_Comm_free(&unseen);
        teplax_set_state(0);
    } else if (!strcmp(what, "dims")) {
        int given[3] = {3, 2, 2}, negative[3] = {-1, 0, 3}, few[2] = {2, 2};
        MPI_Dims_create(6, 3, given);     /* product 12: 47, 48 and 49 */
        MPI_Dims_create(12, 3, negative); /* 46 only: 12 is a multiple of 3 */
        MPI_Dims_create(8, 0, few);       /* nothing to set for 8 nodes: 49 */
        MPI_Dims_create(8, 2, few);       /* 4 is not 8 and nothing to set: 49 */
    } else if (!strcmp(what, "dims_valid")) {
        int ok = 1, given[3] = {2, 2, 1}, free2[2] = {0, 0}, mixed[3] = {0, 3, 0}, none[1] = {0};
        int expect_given[3] = {2, 2, 1}, expect_mixed[3] = {2, 3, 2};
        ok &= MPI_Dims_create(4, 3, given) == MPI_SUCCESS && same(given, expect_given, 3);
        ok &= MPI_Dims_create(8, 2, free2) == MPI_SUCCESS && free2[0] * free2[1] == 8;
        ok &= MPI_Dims_create(12, 3, mixed) == MPI_SUCCESS && same(mixed, expect_mixed, 3);
        ok &= MPI_Dims_create(1, 0, none) == MPI_SUCCESS;
        if (rank == 0 && ok) printf("dims ok\n");
    } else {
        printf("unknown scenario %s\n", what);
    }
    MPI_Finalize();
    return 0;
}
