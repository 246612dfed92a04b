// MPI_Graph_map: the checks of MPI_Graph_create but for the new
// communicator's pointer; the communicator needs no topology.
#ifndef MPO_GRAPH_MAP_H
#define MPO_GRAPH_MAP_H

#include "MPO_Graph.h"

namespace MPO {

class MPO_Graph_map : public MPO_Call<MPO_Graph, MPO_CALL_ID_GRAPH_MAP> {
public:
    MPO_Graph_map() {}
    MPO_Graph_map(MPO_Comm comm, int nnodes, const int* index, const int* edges, int* newrank)
        : MPO_Call(comm), nnodes(nnodes), index(index), edges(edges), newrank(newrank) {}

    int callNativeMPI() override;
    int checkPrerequisites() override;

protected:
    void fields(FieldVisitor& f) override {
        f.wire("comm", comm); f.wire("nnodes", nnodes); f.label("*index"); f.label("*edges"); f.label("*newrank");
    }

    int nnodes = -1;
    const int* index = nullptr;
    const int* edges = nullptr;
    int* newrank = nullptr;
};

}  // namespace MPO

#endif
