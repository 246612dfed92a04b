// MPI_Cart_coords: the rank is one of the communicator.
#ifndef MPO_CART_COORDS_H
#define MPO_CART_COORDS_H

#include "MPO_Cartesian.h"

namespace MPO {

// callNativeMPI adds a rank check to those of the family. The results are not read, so the real
// call follows whatever they find.
class MPO_Cart_coords : public MPO_Call<MPO_Cartesian, MPO_CALL_ID_CART_COORDS> {
public:
    MPO_Cart_coords() {}
    MPO_Cart_coords(MPO_Comm comm, int rank, int maxdims, int* coords)
        : MPO_Call(comm), rank(rank), maxdims(maxdims), coords(coords) {}

    int callNativeMPI() override;

protected:
    void fields(FieldVisitor& f) override {
        f.wire("comm", comm); f.wire("rank", rank); f.wire("maxdims", maxdims); f.label("*coords");
    }

    int rank = -2;
    int maxdims = -1;
    // The caller's array, into which the library writes at most maxdims coordinates.
    int* coords = nullptr;
};

}  // namespace MPO

#endif
