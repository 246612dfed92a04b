/* Graph topologies under check, one scenario per case (the program's
 * argument), 4 clients: every finding is made on every client, and the
 * real call still runs (errors return).
@np 5
@exit 0
@case ring_is_correct
@args ring
@stdout ring ok
@no-findings
@reject Text: NOTE: MPI_
@case bad_edges
@args bad_edges
@expect-count 4 ERROR: MPI_Graph_create: Invalid rank: edges[0] = 7
@expect-count 4 ERROR: MPI_Graph_create: Invalid rank: edges[1] = -1 less than 0 !
@expect-count 4 ERROR: MPI_Graph_map: Invalid rank: edges[0] = 7
@expect-count 4 ERROR: MPI_Graph_map: Invalid rank: edges[1] = -1 less than 0 !
@expect-count 16 Error from rank
@case edges_judged_against_the_new_graph
@args small_graph
@expect-count 4 WARNING: MPI_Graph_create: New topology is smaller than old communicator: Some nodes will get MPI_COMM_NULL.
@expect-count 4  comm_size = 4, nnodes = 3
@expect-count 4 ERROR: MPI_Graph_create: Invalid rank: edges[2] = 3
@expect-count 4 Error from rank
@stdout left out 1
@case bad_index
@args bad_index
@expect-count 4 ERROR: MPI_Graph_create: index[1] = 0 less than index[0] = 1: index must not decrease!
@expect-count 4 ERROR: MPI_Graph_create: index[2] = -5 less than 0!
@expect-count 4 ERROR: MPI_Graph_map: index[0] = -1 less than 0!
@expect-count 12 Error from rank
@reject Invalid rank
@case graph_larger_than_comm
@args larger
@expect-count 4 ERROR: MPI_Graph_create: New topology is larger than old communicator:
@expect-count 4  comm_size = 4, nnodes = 5
@expect-count 4 Error from rank
@case neighbours_of_ranks_out_of_communicator
@args neighbors
@expect-count 4 ERROR: MPI_Graph_neighbors: Rank out of communicator!
@expect-count 4 ERROR: MPI_Graph_neighbors: maxneighbors less than 0 !
@expect-count 4 ERROR: MPI_Graph_neighbors_count: Rank less than 0 !
@expect-count 12 Error from rank
@regex ERROR: MPI_Graph_neighbors: Rank out of communicator!\n\nOn Call: MPI_Graph_neighbors\n.*?ERROR: MPI_Graph_neighbors: maxneighbors less than 0 !
@case graph_get_sizes
@args graph_get
@expect-count 4 WARNING: MPI_Graph_get: maxindex is less than size of communicator!
@expect-count 4 ERROR: MPI_Graph_get: maxindex less than 0!
@expect-count 4 ERROR: MPI_Graph_get: maxedges less than 0!
@expect-count 4 Warning from rank
@expect-count 8 Error from rank
@case queries_without_graph_topology
@args no_topology
@expect-count 4 ERROR: MPI_Graph_neighbors_count: Communicator has no graph structure ! 
@expect-count 4 ERROR: MPI_Graph_get: Communicator has no graph structure ! 
@expect-count 4 ERROR: MPI_Cart_get: Communicator has no cartesian structure ! 
@expect-count 12 Error from rank
@reject ERROR: MPI_Graph_map
@reject ERROR: MPI_Graph_create
@stdout after no_topology
*/
#include <stdio.h>
#include <string.h>

#include "teplax.h"

static int rank, size;

int main(int argc, char** argv) {
    MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Comm_size(MPI_COMM_WORLD, &size);
    const char* what = argc > 1 ? argv[1] : "";
    MPI_Comm graph = MPI_COMM_NULL;
    /* A ring of four: node i has the neighbours i - 1 and i + 1. */
    int ring_index[4] = {2, 4, 6, 8}, ring_edges[8] = {3, 1, 0, 2, 1, 3, 2, 0};
    int n = -1, nodes = -1, edges_n = -1, out[8], idx[8];

    if (!strcmp(what, "ring")) {
        int ok = 1, status, r, neighbours[2];
        MPI_Graph_create(MPI_COMM_WORLD, 4, ring_index, ring_edges, 0, &graph);
        MPI_Topo_test(graph, &status);
        ok &= status == MPI_GRAPH;
        MPI_Comm_rank(graph, &r);
        MPI_Graphdims_get(graph, &nodes, &edges_n);
        ok &= nodes == 4 && edges_n == 8;
        MPI_Graph_get(graph, 4, 8, idx, out);
        ok &= idx[3] == 8 && out[7] == 0;
        MPI_Graph_neighbors_count(graph, r, &n);
        ok &= n == 2;
        MPI_Graph_neighbors(graph, r, 2, neighbours);
        ok &= neighbours[0] == (r + 3) % 4 && neighbours[1] == (r + 1) % 4;
        MPI_Sendrecv_replace(&r, 1, MPI_INT, neighbours[1], 0, neighbours[0], 0, graph, MPI_STATUS_IGNORE);
        ok &= r == (rank + 3) % 4;
        MPI_Graph_map(MPI_COMM_WORLD, 4, ring_index, ring_edges, &n);
        MPI_Comm_free(&graph);
        if (rank == 0 && ok) printf("ring ok\n");
    } else if (!strcmp(what, "bad_edges")) {
        /* The library takes these edges as they are. */
        int index[4] = {1, 2, 3, 4}, edges[4] = {7, -1, 0, 1};
        MPI_Graph_create(MPI_COMM_WORLD, 4, index, edges, 0, &graph);
        MPI_Graph_map(MPI_COMM_WORLD, 4, index, edges, &n);
        if (graph != MPI_COMM_NULL) MPI_Comm_free(&graph);
    } else if (!strcmp(what, "small_graph")) {
        /* Node 3 is no node of a graph of three, though rank 3 of the
         * communicator exists. */
        int index[3] = {1, 2, 3}, edges[3] = {1, 2, 3};
        MPI_Graph_create(MPI_COMM_WORLD, 3, index, edges, 0, &graph);
        if (graph == MPI_COMM_NULL)
            printf("left out %d\n", 1);
        else
            MPI_Comm_free(&graph);
    } else if (!strcmp(what, "bad_index")) {
        /* The edges past the valid part of index are never read (they would
         * be invalid ranks). */
        int decreasing[4] = {1, 0, 3, 4}, negative[4] = {1, 2, -5, 4}, edges[4] = {0, 1, 99, 99};
        int first[4] = {-1, 2, 3, 4};
        MPI_Graph_create(MPI_COMM_WORLD, 4, decreasing, edges, 0, &graph);
        if (graph != MPI_COMM_NULL) MPI_Comm_free(&graph);
        MPI_Graph_create(MPI_COMM_WORLD, 4, negative, edges, 0, &graph);
        if (graph != MPI_COMM_NULL) MPI_Comm_free(&graph);
        MPI_Graph_map(MPI_COMM_WORLD, 4, first, edges, &n);
    } else if (!strcmp(what, "larger")) {
        int index[5] = {1, 2, 3, 4, 5}, edges[5] = {1, 2, 3, 4, 0};
        MPI_Graph_create(MPI_COMM_WORLD, 5, index, edges, 0, &graph);
    } else if (!strcmp(what, "neighbors")) {
        MPI_Graph_create(MPI_COMM_WORLD, 4, ring_index, ring_edges, 0, &graph);
        MPI_Graph_neighbors(graph, size, -1, out);
        MPI_Graph_neighbors_count(graph, -1, &n);
        MPI_Comm_free(&graph);
    } else if (!strcmp(what, "graph_get")) {
        MPI_Graph_create(MPI_COMM_WORLD, 4, ring_index, ring_edges, 0, &graph);
        MPI_Graph_get(graph, 2, 8, idx, out);
        MPI_Graph_get(graph, -1, -1, idx, out);
        MPI_Comm_free(&graph);
    } else if (!strcmp(what, "no_topology")) {
        /* Creating and mapping need no topology; the queries do. */
        int d[2] = {2, 2}, p[2] = {0, 0}, got[2], per[2], at[2];
        MPI_Graph_neighbors_count(MPI_COMM_WORLD, 0, &n);
        MPI_Graph_map(MPI_COMM_WORLD, 4, ring_index, ring_edges, &n);
        MPI_Cart_create(MPI_COMM_WORLD, 2, d, p, 0, &graph);
        MPI_Graph_get(graph, 4, 8, idx, out);
        MPI_Comm_free(&graph);
        MPI_Graph_create(MPI_COMM_WORLD, 4, ring_index, ring_edges, 0, &graph);
        MPI_Cart_get(graph, 2, got, per, at);
        MPI_Comm_free(&graph);
        if (rank == 0) printf("after no_topology\n");
    } else {
        printf("unknown scenario %s\n", what);
    }
    MPI_Finalize();
    return 0;
}
