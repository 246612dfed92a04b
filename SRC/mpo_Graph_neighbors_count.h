// MPI_Graph_neighbors_count: the rank is one of the communicator.
#ifndef MPO_GRAPH_NEIGHBORS_COUNT_H
#define MPO_GRAPH_NEIGHBORS_COUNT_H

#include "MPO_Graph.h"

namespace MPO {

class MPO_Graph_neighbors_count : public MPO_Call<MPO_Graph, MPO_CALL_ID_GRAPH_NEIGHBORS_COUNT> {
public:
    MPO_Graph_neighbors_count() {}
    MPO_Graph_neighbors_count(MPO_Comm comm, int rank, int* nneighbors)
        : MPO_Call(comm), rank(rank), nneighbors(nneighbors) {}

    int callNativeMPI() override;

protected:
    // Only comm and rank travel. The output pointer is given by name, since an address means
    // nothing in another process.
    void fields(FieldVisitor& f) override { f.wire("comm", comm); f.wire("rank", rank); f.label("*nneighbors"); }

    // A negative start value keeps a default-built object from naming a real rank before its
    // fields are filled.
    int rank = -2;
    int* nneighbors = nullptr;
};

}  // namespace MPO

#endif
