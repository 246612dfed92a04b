#include "mpo_Graph_map.h"

namespace MPO {

int MPO_Graph_map::callNativeMPI() {
    checkPrerequisites();
    recordUsage();
    return PMPI_Graph_map(comm, nnodes, index, edges, newrank);
}

int MPO_Graph_map::checkPrerequisites() {
    checkComm();
    return checkNewGraph(nnodes, index, edges);
}

}  // namespace MPO
