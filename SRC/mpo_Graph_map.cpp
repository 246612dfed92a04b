#include "mpo_Graph_map.h"

#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Graph_map::MPO_Graph_map() : MPO_Graph(MPO_Comm()), nnodes(-1), index(nullptr), edges(nullptr), newrank(nullptr) {}

MPO_Graph_map::MPO_Graph_map(MPO_Comm comm, int nnodes, const int* index, const int* edges, int* newrank) : MPO_Graph(comm), nnodes(nnodes), index(index), edges(edges), newrank(newrank) {}

std::ostream& MPO_Graph_map::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "comm = " << comm;
    os << ", nnodes = " << nnodes;
    os << ", *index";
    os << ", *edges";
    os << ", *newrank";
    return endEcho(os);
}

std::ostream& MPO_Graph_map::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, comm);
    serial::writeInt(os, nnodes);
    return os;
}

std::istream& MPO_Graph_map::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, comm) && serial::readInt(is, nnodes);
    return finishRestore(is);
}

int MPO_Graph_map::callNativeMPI() {
    checkPrerequisites();
    checkPrerequisites2();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return PMPI_Graph_map(comm, nnodes, index, edges, newrank);
}

// The communicator check alone: the communicator needs no topology.
int MPO_Graph_map::checkPrerequisites() {
    checkComm();
    return 0;
}

int MPO_Graph_map::checkPrerequisites2() {
    checkTopologyNew();
    checkEdgeArray();
    return 0;
}

int MPO_Graph_map::checkTopologyNew() { return checkNewGraphSize(nnodes, {checks::commHistory(comm, "comm")}); }

int MPO_Graph_map::checkEdgeArray() {
    return checkNewGraphEdges(nnodes, index, edges, {checks::commHistory(comm, "comm")});
}

}  // namespace MPO
