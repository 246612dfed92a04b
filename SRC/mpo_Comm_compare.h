// MPI_Comm_compare.
#ifndef MPO_COMM_COMPARE_H
#define MPO_COMM_COMPARE_H

#include "MPO_Communicatorhandler.h"
#include "MPO_Comm.h"

namespace MPO {

class MPO_Comm_compare : public MPO_Call<MPO_Communicatorhandler, MPO_CALL_ID_COMM_COMPARE> {
public:
    MPO_Comm_compare() : MPO_Call(MPO_Comm()), result(nullptr) {}
    MPO_Comm_compare(MPO_Comm comm1, MPO_Comm comm2, int* result) : MPO_Call(comm1), comm2(comm2), result(result) {}

    int callNativeMPI() override;
    virtual int checkCommSecond();

protected:
    void fields(FieldVisitor& f) override { f.wire("comm1", comm); f.wire("comm2", comm2); f.label("*result"); }

    // The first communicator lives in the base as comm, so only the second needs a member and a
    // check of its own.
    MPO_Comm comm2;
    // The library writes MPI_IDENT, MPI_CONGRUENT, MPI_SIMILAR or MPI_UNEQUAL here.
    int* result;
};

}  // namespace MPO

#endif
