#include "mpo_Graph_map.h"

namespace MPO {

// count is nnodes, first index and second edges.
template <> int MPO_Graph_map::checkPrerequisites() {
    checkComm();
    return checkNewGraph(count, first, second);
}

template class MPO_TopologyMap<MPO_Graph, MPO_CALL_ID_GRAPH_MAP, PMPI_Graph_map>;

}  // namespace MPO
