/*
 * Judges the arguments, records the usage, then creates the graph communicator and hands it to the
 * registry.
 */
#include "mpo_Graph_create.h"

#include "MPO_BlockingSpan.h"

namespace MPO {

// This library writes the new communicator without testing the pointer.
int MPO_Graph_create::callNativeMPI() {
    checkPrerequisites();
    // Comes before the pointer test, so a refused call is recorded as well.
    recordUsage();
    if (!comm_graph) return checks::refuseArgument(comm);
    return followHandles(
        [&] { return realBlockingCall(PMPI_Graph_create, comm, nnodes, index, edges, reorder, comm_graph); });
}

int MPO_Graph_create::followHandles(const RealFunction& real) {
    const int result = real();
    registerCreated(result, comm_graph);
    return result;
}

int MPO_Graph_create::checkPrerequisites() {
    checks::checkCommunicator(*this, comm, checks::kCommSpaced, history());
    checkNewGraph(nnodes, index, edges);
    // Only this last result is returned; callNativeMPI ignores it and tests comm_graph itself.
    return checks::checkPointer(*this, comm_graph, "comm_graph", history());
}

}  // namespace MPO
