// MPI_Comm_rank.
#ifndef MPO_COMM_RANK_H
#define MPO_COMM_RANK_H

#include "MPO_Communicatorhandler.h"
#include "MPO_Comm.h"

namespace MPO {

class MPO_Comm_rank : public MPO_Call<MPO_Communicatorhandler, MPO_CALL_ID_COMM_RANK> {
public:
    MPO_Comm_rank() : MPO_Call(MPO_Comm()), rank(nullptr) {}
    MPO_Comm_rank(MPO_Comm comm, int* rank) : MPO_Call(comm), rank(rank) {}

    int callNativeMPI() override;

protected:
    void fields(FieldVisitor& f) override { f.wire("comm", comm); f.label("*rank"); }

    // The library writes the caller's rank here, from 0 to the size less 1; for an
    // intercommunicator it is the rank in the local group.
    int* rank;
};

}  // namespace MPO

#endif
