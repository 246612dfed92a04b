/*
 * Judges the communicator and the arrays of graph topology calls before the real call is made.
 * Findings are reported as they are met and do not stop the later checks. In checkNewGraph the
 * order matters: index is judged first, because its valid part alone tells how many entries of
 * edges may be read.
 */
#include "MPO_Graph.h"

#include <sstream>

#include "MPO_Cartesian.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"

namespace MPO {

int MPO_Graph::checkPrerequisites() {
    checkComm();
    checkCommGraph();
    return 0;
}

// A null or unknown communicator has had its finding; the library is not
// asked about it, so it draws no second one.
int MPO_Graph::checkCommGraph() {
    if (!checks::commUsable(comm) || !checks::gateOpen(MPO_MSG_TYPE_ERROR)) return 0;
    // Starts as a value other than MPI_GRAPH, so a query that leaves it untouched counts as no
    // graph.
    int status = MPI_UNDEFINED;
    PMPI_Topo_test(comm, &status);
    if (status == MPI_GRAPH) return 0;
    return checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_COMM_NOT_GRAPH,
                                 ": Communicator has no graph structure ! ", {checks::commHistory(comm, "comm")});
}

checks::Histories MPO_Graph::history() const {
    return {checks::commHistory(comm, getId() == MPO_CALL_ID_GRAPH_CREATE ? "comm_old" : "comm")};
}

void MPO_Graph::recordUsage() { our_comm_traces->findAndAddUsage(comm, getSourceLocation()); }

int MPO_Graph::checkNewGraph(int nnodes, const int* index, const int* edges) {
    const checks::Histories histories = history();
    MPO_Cartesian::checkNewTopologySize(*this, comm, nnodes, MPO_Cartesian::kGraphTopology, histories);
    if (nnodes < 1 || !checks::gateOpen(MPO_MSG_TYPE_ERROR)) return 0;
    if (!index) return checks::checkPointer(*this, index, "index", histories);
    int result = 0;
    int reach = 0;  // the edges that the valid part of index accounts for
    for (int i = 0; i < nnodes; ++i) {
        const int entry = index[i];
        // As reach starts at 0, this one test refuses negative and decreasing entries alike. With
        // index {2, 3, 1}, reach goes to 2 and 3, the 1 is reported, and edges[0] to edges[2] are
        // still judged.
        if (entry >= reach) {
            reach = entry;
            continue;
        }
        std::ostringstream detail;
        detail << ": index[" << i << "] = " << entry;
        // At i = 0 reach is 0, so a refused entry is negative there and index[-1] is never named.
        if (entry < 0)
            detail << " less than 0!";
        else
            detail << " less than index[" << i - 1 << "] = " << reach << ": index must not decrease!";
        result = checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_INDEX_NEGATIVE, detail.str(), histories);
        break;
    }
    // With reach 0 no edge is read, so null edges are accepted.
    if (reach > 0 && !edges) return checks::checkPointer(*this, edges, "edges", histories);
    for (int i = 0; i < reach; ++i) {
        const int edge = edges[i];
        if (edge >= 0 && edge < nnodes) continue;
        std::ostringstream detail;
        detail << ": Invalid rank: edges[" << i << "] = " << edge;
        if (edge < 0) detail << " less than 0 !";
        // Each bad edge gets its own finding; result keeps the code of the last one.
        result = checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, edge < 0 ? ERR_EDGE_NEGATIVE : ERR_EDGE_INVALID,
                                       detail.str(), histories);
    }
    return result;
}

}  // namespace MPO
