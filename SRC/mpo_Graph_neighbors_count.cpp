#include "mpo_Graph_neighbors_count.h"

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
    return PMPI_Graph_neighbors_count(comm, rank, nneighbors);
}

}  // namespace MPO
