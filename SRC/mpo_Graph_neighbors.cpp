#include "mpo_Graph_neighbors.h"

#include "MPO_Cartesian.h"
#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Graph_neighbors::MPO_Graph_neighbors() : MPO_Graph(MPO_Comm()), rank(-2), maxneighbors(-1), neighbors(nullptr) {}

MPO_Graph_neighbors::MPO_Graph_neighbors(MPO_Comm comm, int rank, int maxneighbors, int* neighbors) : MPO_Graph(comm), rank(rank), maxneighbors(maxneighbors), neighbors(neighbors) {}

std::ostream& MPO_Graph_neighbors::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "comm = " << comm;
    os << ", rank = " << rank;
    os << ", maxneighbors = " << maxneighbors;
    os << ", *neighbors";
    return endEcho(os);
}

std::ostream& MPO_Graph_neighbors::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, comm);
    serial::writeInt(os, rank);
    serial::writeInt(os, maxneighbors);
    return os;
}

std::istream& MPO_Graph_neighbors::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, comm) && serial::readInt(is, rank) && serial::readInt(is, maxneighbors);
    return finishRestore(is);
}

int MPO_Graph_neighbors::callNativeMPI() {
    checkPrerequisites();
    checkPrerequisites2();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return PMPI_Graph_neighbors(comm, rank, maxneighbors, neighbors);
}

int MPO_Graph_neighbors::checkPrerequisites2() {
    checkRank();
    checkMaxNeighbors();
    return 0;
}

// Against the size of the communicator, as for a cartesian rank.
int MPO_Graph_neighbors::checkRank() { return MPO_Cartesian::checkRankOfComm(*this, comm, rank); }

int MPO_Graph_neighbors::checkMaxNeighbors() {
    if (maxneighbors >= 0 || !checks::gateOpen(MPO_MSG_TYPE_ERROR)) return 0;
    return checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_NEIGHBORS_NEGATIVE, ": maxneighbors less than 0 !",
                                 {checks::commHistory(comm, "comm")});
}

}  // namespace MPO
