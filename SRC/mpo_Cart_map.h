// MPI_Cart_map: the checks of MPI_Cart_create but for the new
// communicator's pointer; the communicator needs no topology.
#ifndef MPO_CART_MAP_H
#define MPO_CART_MAP_H

#include "MPO_Cartesian.h"

namespace MPO {

class MPO_Cart_map : public MPO_Call<MPO_Cartesian, MPO_CALL_ID_CART_MAP> {
public:
    MPO_Cart_map() {}
    MPO_Cart_map(MPO_Comm comm, int ndims, const int* dims, const int* periods, int* newrank)
        : MPO_Call(comm), ndims(ndims), dims(dims), periods(periods), newrank(newrank) {}

    int callNativeMPI() override;
    int checkPrerequisites() override { return checkNewGrid(ndims, dims, periods); }

protected:
    void fields(FieldVisitor& f) override {
        f.wire("comm", comm); f.wire("ndims", ndims); f.label("*dims"); f.label("*periods"); f.label("*newrank");
    }

    int ndims = -1;
    const int* dims = nullptr;
    const int* periods = nullptr;
    int* newrank = nullptr;
};

}  // namespace MPO

#endif
