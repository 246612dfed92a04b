// MPI_Cart_get: maxdims entries of each of the three arrays.
#ifndef MPO_CART_GET_H
#define MPO_CART_GET_H

#include "MPO_Cartesian.h"

namespace MPO {

class MPO_Cart_get : public MPO_Call<MPO_Cartesian, MPO_CALL_ID_CART_GET> {
public:
    MPO_Cart_get() {}
    MPO_Cart_get(MPO_Comm comm, int maxdims, int* dims, int* periods, int* coords)
        : MPO_Call(comm), maxdims(maxdims), dims(dims), periods(periods), coords(coords) {}

    int callNativeMPI() override;
    // Judges maxdims by its sign alone, without comparing it with the grid's real number of
    // dimensions.
    int checkMaxDims();

protected:
    void fields(FieldVisitor& f) override {
        f.wire("comm", comm); f.wire("maxdims", maxdims); f.label("*dims"); f.label("*periods"); f.label("*coords");
    }

    int maxdims = -1;
    // The library fills these caller's arrays: the extent of each dimension, whether it is
    // periodic, and the calling process's own coordinates.
    int* dims = nullptr;
    int* periods = nullptr;
    int* coords = nullptr;
};

}  // namespace MPO

#endif
