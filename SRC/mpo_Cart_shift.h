// MPI_Cart_shift: the direction must name a dimension of the grid.
#ifndef MPO_CART_SHIFT_H
#define MPO_CART_SHIFT_H

#include "MPO_Cartesian.h"

namespace MPO {

class MPO_Cart_shift : public MPO_Call<MPO_Cartesian, MPO_CALL_ID_CART_SHIFT> {
public:
    MPO_Cart_shift() {}
    MPO_Cart_shift(MPO_Comm comm, int direction, int disp, int* rank_source, int* rank_dest)
        : MPO_Call(comm), direction(direction), disp(disp), rank_source(rank_source), rank_dest(rank_dest) {}

    int callNativeMPI() override;
    // Reports a direction outside the grid; callNativeMPI does not read the result and goes on to
    // the real call.
    int checkDirection();

protected:
    void fields(FieldVisitor& f) override {
        f.wire("comm", comm); f.wire("direction", direction); f.wire("disp", disp); f.label("*rank_source");
        f.label("*rank_dest");
    }

    // Counted from 0, so a grid of two dimensions takes 0 and 1.
    int direction = -1;
    int disp = 0;
    // The library writes the ranks to receive from and to send to, MPI_PROC_NULL beyond a
    // non-periodic edge.
    int* rank_source = nullptr;
    int* rank_dest = nullptr;
};

}  // namespace MPO

#endif
