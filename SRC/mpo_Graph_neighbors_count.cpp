#include "mpo_Graph_neighbors_count.h"

#include "MPO_Cartesian.h"

namespace MPO {

// The rank against the size of the communicator, as for a cartesian rank.
int MPO_Graph_neighbors_count::callNativeMPI() {
    checkPrerequisites();
    MPO_Cartesian::checkRankOfComm(*this, comm, rank);
    recordUsage();
    return PMPI_Graph_neighbors_count(comm, rank, nneighbors);
}

}  // namespace MPO
