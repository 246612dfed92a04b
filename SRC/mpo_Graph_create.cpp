#include "mpo_Graph_create.h"

#include "MPO_BlockingSpan.h"
#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Graph_create::MPO_Graph_create() : MPO_Graph(MPO_Comm()), nnodes(-1), index(nullptr), edges(nullptr), reorder(-1), comm_graph(nullptr) {}

MPO_Graph_create::MPO_Graph_create(MPO_Comm comm_old, int nnodes, const int* index, const int* edges, int reorder, MPI_Comm* comm_graph) : MPO_Graph(comm_old), nnodes(nnodes), index(index), edges(edges), reorder(reorder), comm_graph(comm_graph) {}

std::ostream& MPO_Graph_create::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "comm_old = " << comm;
    os << ", nnodes = " << nnodes;
    os << ", *index";
    os << ", *edges";
    os << ", reorder = " << reorder;
    os << ", *comm_graph";
    return endEcho(os);
}

std::ostream& MPO_Graph_create::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, comm);
    serial::writeInt(os, nnodes);
    serial::writeInt(os, reorder);
    return os;
}

std::istream& MPO_Graph_create::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, comm) && serial::readInt(is, nnodes) && serial::readInt(is, reorder);
    return finishRestore(is);
}

// This library writes the new communicator without testing the pointer.
int MPO_Graph_create::callNativeMPI() {
    checkPrerequisites();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    if (!comm_graph) return checks::refuseArgument(comm);
    return followHandles([&] { return realBlockingCall(PMPI_Graph_create, comm, nnodes, index, edges, reorder, comm_graph); });
}

int MPO_Graph_create::followHandles(const RealFunction& real) {
    const int result = real();
    registerCreated(result, comm_graph);
    return result;
}

// The old communicator needs no topology.
int MPO_Graph_create::checkPrerequisites() {
    checkComm();
    checkTopologyNew();
    checkEdgeArray();
    checks::checkPointer(*this, comm_graph, "comm_graph", {checks::commHistory(comm, "comm_old")});
    return 0;
}

int MPO_Graph_create::checkComm() {
    return checks::checkCommunicator(*this, comm, checks::kCommSpaced, {checks::commHistory(comm, "comm_old")});
}

int MPO_Graph_create::checkTopologyNew() { return checkNewGraphSize(nnodes, {checks::commHistory(comm, "comm_old")}); }

int MPO_Graph_create::checkEdgeArray() {
    return checkNewGraphEdges(nnodes, index, edges, {checks::commHistory(comm, "comm_old")});
}

}  // namespace MPO
