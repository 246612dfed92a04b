#include "mpo_Graph_neighbors.h"

#include "MPO_Cartesian.h"

namespace MPO {

// The rank against the size of the communicator, as for a cartesian rank.
int MPO_Graph_neighbors::callNativeMPI() {
    checkPrerequisites();
    MPO_Cartesian::checkRankOfComm(*this, comm, rank);
    MPO_Cartesian::checkNotNegative(*this, comm, maxneighbors, ERR_NEIGHBORS_NEGATIVE, ": maxneighbors less than 0 !");
    recordUsage();
    return PMPI_Graph_neighbors(comm, rank, maxneighbors, neighbors);
}

}  // namespace MPO
