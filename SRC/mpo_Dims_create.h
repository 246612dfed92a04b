// MPI_Dims_create: no communicator, only the dimensions are judged.
#ifndef MPO_DIMS_CREATE_H
#define MPO_DIMS_CREATE_H

#include "MPO_Cartesian.h"

namespace MPO {

class MPO_Dims_create : public MPO_Call<MPO_Cartesian, MPO_CALL_ID_DIMS_CREATE> {
public:
    MPO_Dims_create() {}
    MPO_Dims_create(int nnodes, int ndims, int* dims) : nnodes(nnodes), ndims(ndims), dims(dims) {}

    int callNativeMPI() override;
    // The result is informative only: callNativeMPI drops it and makes the real call in either
    // case.
    int checkPrerequisites() override;

protected:
    void fields(FieldVisitor& f) override { f.wire("nnodes", nnodes); f.wire("ndims", ndims); f.label("*dims"); }

    int nnodes = -1;
    int ndims = -1;
    // Input and output at once: positive entries are kept, zeros are filled in by the real call.
    int* dims = nullptr;
};

}  // namespace MPO

#endif
