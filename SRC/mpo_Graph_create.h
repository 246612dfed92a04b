// MPI_Graph_create: a new graph on an old communicator, which needs no
// topology; the graph's communicator enters the registry.
#ifndef MPO_GRAPH_CREATE_H
#define MPO_GRAPH_CREATE_H

#include "MPO_Graph.h"

namespace MPO {

class MPO_Graph_create : public MPO_Call<MPO_Graph, MPO_CALL_ID_GRAPH_CREATE> {
public:
    MPO_Graph_create() {}
    MPO_Graph_create(MPO_Comm comm_old, int nnodes, const int* index, const int* edges, int reorder, MPI_Comm* comm_graph)
        : MPO_Call(comm_old), nnodes(nnodes), index(index), edges(edges), reorder(reorder), comm_graph(comm_graph) {}

    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;
    int checkPrerequisites() override;

protected:
    void fields(FieldVisitor& f) override {
        f.wire("comm_old", comm); f.wire("nnodes", nnodes); f.label("*index"); f.label("*edges");
        f.wire("reorder", reorder); f.label("*comm_graph");
    }

    int nnodes = -1;
    const int* index = nullptr;
    const int* edges = nullptr;
    int reorder = -1;
    MPI_Comm* comm_graph = nullptr;
};

}  // namespace MPO

#endif
