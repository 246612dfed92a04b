// MPI_Graph_neighbors: the rank is one of the communicator, and
// maxneighbors must not be negative.
#ifndef MPO_GRAPH_NEIGHBORS_H
#define MPO_GRAPH_NEIGHBORS_H

#include "MPO_Graph.h"

namespace MPO {

class MPO_Graph_neighbors : public MPO_Call<MPO_Graph, MPO_CALL_ID_GRAPH_NEIGHBORS> {
public:
    MPO_Graph_neighbors() {}
    MPO_Graph_neighbors(MPO_Comm comm, int rank, int maxneighbors, int* neighbors)
        : MPO_Call(comm), rank(rank), maxneighbors(maxneighbors), neighbors(neighbors) {}

    int callNativeMPI() override;

protected:
    void fields(FieldVisitor& f) override {
        f.wire("comm", comm); f.wire("rank", rank); f.wire("maxneighbors", maxneighbors); f.label("*neighbors");
    }

    int rank = -2;
    int maxneighbors = -1;
    int* neighbors = nullptr;
};

}  // namespace MPO

#endif
