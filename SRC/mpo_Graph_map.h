// MPI_Graph_map: the checks of MPI_Graph_create but for the new
// communicator's pointer; the communicator needs no topology.
#ifndef MPO_GRAPH_MAP_H
#define MPO_GRAPH_MAP_H

#include "MPO_Cartesian.h"
#include "MPO_Graph.h"

namespace MPO {

using MPO_Graph_map = MPO_TopologyMap<MPO_Graph, MPO_CALL_ID_GRAPH_MAP, PMPI_Graph_map>;
template <> int MPO_Graph_map::checkPrerequisites();
extern template class MPO_TopologyMap<MPO_Graph, MPO_CALL_ID_GRAPH_MAP, PMPI_Graph_map>;

}  // namespace MPO

#endif
