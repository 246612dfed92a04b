// MPI_Cart_sub: both pointers are checked and a null one stops the call
// (remain_dims only where it has entries); the new communicator enters
// the registry.
#ifndef MPO_CART_SUB_H
#define MPO_CART_SUB_H

#include "MPO_Cartesian.h"

namespace MPO {

class MPO_Cart_sub : public MPO_Call<MPO_Cartesian, MPO_CALL_ID_CART_SUB> {
public:
    MPO_Cart_sub() {}
    MPO_Cart_sub(MPO_Comm comm, const int* remain_dims, MPI_Comm* newcomm)
        : MPO_Call(comm), remain_dims(remain_dims), newcomm(newcomm) {}

    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;

protected:
    void fields(FieldVisitor& f) override { f.wire("comm", comm); f.label("*remain_dims"); f.label("*newcomm"); }

    const int* remain_dims = nullptr;
    MPI_Comm* newcomm = nullptr;
};

}  // namespace MPO

#endif
