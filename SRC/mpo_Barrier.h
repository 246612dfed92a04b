// MPI_Barrier.
#ifndef MPO_BARRIER_H
#define MPO_BARRIER_H

#include "MPO_Collective.h"
#include "MPO_Comm.h"

namespace MPO {

class MPO_Barrier : public MPO_Call<MPO_Collective, MPO_CALL_ID_BARRIER> {
public:
    MPO_Barrier() : MPO_Call(MPO_Comm()) {}
    MPO_Barrier(MPO_Comm comm) : MPO_Call(comm) {}

    int callNativeMPI() override;

protected:
    // The communicator is inherited, so the class adds no data of its own; it is wired here
    // because a barrier has no other argument.
    void fields(FieldVisitor& f) override { f.wire("comm", comm); }
};

}  // namespace MPO

#endif
