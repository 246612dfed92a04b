// MPI_Graph_get: both bounds must not be negative, and maxindex should
// reach the size of the communicator.
#ifndef MPO_GRAPH_GET_H
#define MPO_GRAPH_GET_H

#include "MPO_Graph.h"

namespace MPO {

class MPO_Graph_get : public MPO_Call<MPO_Graph, MPO_CALL_ID_GRAPH_GET> {
public:
    MPO_Graph_get() {}
    MPO_Graph_get(MPO_Comm comm, int maxindex, int maxedges, int* index, int* edges)
        : MPO_Call(comm), maxindex(maxindex), maxedges(maxedges), index(index), edges(edges) {}

    int callNativeMPI() override;
    int checkMaxIndex();

protected:
    void fields(FieldVisitor& f) override {
        f.wire("comm", comm); f.wire("maxindex", maxindex); f.wire("maxedges", maxedges); f.label("*index");
        f.label("*edges");
    }

    int maxindex = -1;
    int maxedges = -1;
    int* index = nullptr;
    int* edges = nullptr;
};

}  // namespace MPO

#endif
