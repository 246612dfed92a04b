#include "mpo_Graph_neighbors.h"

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
    return PMPI_Graph_neighbors(comm, rank, maxneighbors, neighbors);
}

}  // namespace MPO
