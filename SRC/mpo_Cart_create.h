// MPI_Cart_create: a new grid on an old communicator, which needs no
// topology; the grid's communicator enters the registry.
#ifndef MPO_CART_CREATE_H
#define MPO_CART_CREATE_H

#include "MPO_Cartesian.h"

namespace MPO {

class MPO_Cart_create : public MPO_Call<MPO_Cartesian, MPO_CALL_ID_CART_CREATE> {
public:
    MPO_Cart_create() {}
    MPO_Cart_create(MPO_Comm comm_old, int ndims, const int* dims, const int* periods, int reorder, MPI_Comm* comm_cart)
        : MPO_Call(comm_old), ndims(ndims), dims(dims), periods(periods), reorder(reorder), comm_cart(comm_cart) {}

    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;
    int checkPrerequisites() override;

protected:
    void fields(FieldVisitor& f) override {
        f.wire("comm_old", comm); f.wire("ndims", ndims); f.label("*dims"); f.label("*periods");
        f.wire("reorder", reorder); f.label("*comm_cart");
    }

    int ndims = -1;
    const int* dims = nullptr;
    const int* periods = nullptr;
    int reorder = 0;
    MPI_Comm* comm_cart = nullptr;
};

}  // namespace MPO

#endif
