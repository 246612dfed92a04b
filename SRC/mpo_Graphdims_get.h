// MPI_Graphdims_get: the family's checks alone.
#ifndef MPO_GRAPHDIMS_GET_H
#define MPO_GRAPHDIMS_GET_H

#include "MPO_Graph.h"

namespace MPO {

class MPO_Graphdims_get : public MPO_Call<MPO_Graph, MPO_CALL_ID_GRAPHDIMS_GET> {
public:
    MPO_Graphdims_get() {}
    // Only comm goes to the base; the two output pointers stay here for the real call to fill.
    MPO_Graphdims_get(MPO_Comm comm, int* nnodes, int* nedges) : MPO_Call(comm), nnodes(nnodes), nedges(nedges) {}

    int callNativeMPI() override;

protected:
    // Neither pointer travels: both are labels, which leaves comm as the one value on the wire.
    void fields(FieldVisitor& f) override { f.wire("comm", comm); f.label("*nnodes"); f.label("*nedges"); }

    int* nnodes = nullptr;
    int* nedges = nullptr;
};

}  // namespace MPO

#endif
