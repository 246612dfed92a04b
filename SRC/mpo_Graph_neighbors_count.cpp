#include "mpo_Graph_neighbors_count.h"

#include "MPO_Cartesian.h"
#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Graph_neighbors_count::MPO_Graph_neighbors_count() : MPO_Graph(MPO_Comm()), rank(-2), nneighbors(nullptr) {}

MPO_Graph_neighbors_count::MPO_Graph_neighbors_count(MPO_Comm comm, int rank, int* nneighbors) : MPO_Graph(comm), rank(rank), nneighbors(nneighbors) {}

std::ostream& MPO_Graph_neighbors_count::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "comm = " << comm;
    os << ", rank = " << rank;
    os << ", *nneighbors";
    return endEcho(os);
}

std::ostream& MPO_Graph_neighbors_count::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, comm);
    serial::writeInt(os, rank);
    return os;
}

std::istream& MPO_Graph_neighbors_count::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, comm) && serial::readInt(is, rank);
    return finishRestore(is);
}

int MPO_Graph_neighbors_count::callNativeMPI() {
    checkPrerequisites();
    checkRank();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return PMPI_Graph_neighbors_count(comm, rank, nneighbors);
}

// Against the size of the communicator, as for a cartesian rank.
int MPO_Graph_neighbors_count::checkRank() { return MPO_Cartesian::checkRankOfComm(*this, comm, rank); }

}  // namespace MPO
