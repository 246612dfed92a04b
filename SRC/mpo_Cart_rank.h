// MPI_Cart_rank: the coordinates of non-periodic dimensions must lie in
// the grid.
#ifndef MPO_CART_RANK_H
#define MPO_CART_RANK_H

#include "MPO_Cartesian.h"

namespace MPO {

class MPO_Cart_rank : public MPO_Call<MPO_Cartesian, MPO_CALL_ID_CART_RANK> {
public:
    MPO_Cart_rank() {}
    MPO_Cart_rank(MPO_Comm comm, const int* coords, int* rank) : MPO_Call(comm), coords(coords), rank(rank) {}

    int callNativeMPI() override;
    int checkCoordinates();

protected:
    void fields(FieldVisitor& f) override { f.wire("comm", comm); f.label("*coords"); f.label("*rank"); }

    const int* coords = nullptr;
    int* rank = nullptr;
};

}  // namespace MPO

#endif
