// MPI_Cartdim_get: the family's checks alone.
#ifndef MPO_CARTDIM_GET_H
#define MPO_CARTDIM_GET_H

#include "MPO_Cartesian.h"

namespace MPO {

class MPO_Cartdim_get : public MPO_Call<MPO_Cartesian, MPO_CALL_ID_CARTDIM_GET> {
public:
    MPO_Cartdim_get() {}
    MPO_Cartdim_get(MPO_Comm comm, int* ndims) : MPO_Call(comm), ndims(ndims) {}

    int callNativeMPI() override;

protected:
    void fields(FieldVisitor& f) override { f.wire("comm", comm); f.label("*ndims"); }

    // The caller's variable, which the object does not own; the library writes the number of the
    // grid's dimensions there, the length that coordinate arrays need.
    int* ndims = nullptr;
};

}  // namespace MPO

#endif
