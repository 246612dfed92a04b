// MPI_Comm_dup.
#ifndef MPO_COMM_DUP_H
#define MPO_COMM_DUP_H

#include "MPO_Communicatorhandler.h"
#include "MPO_Comm.h"

namespace MPO {

class MPO_Comm_dup : public MPO_Call<MPO_Communicatorhandler, MPO_CALL_ID_COMM_DUP> {
public:
    MPO_Comm_dup() : MPO_Call(MPO_Comm()), newcomm(nullptr) {}
    MPO_Comm_dup(MPO_Comm comm, MPI_Comm* newcomm) : MPO_Call(comm), newcomm(newcomm) {}

    int callNativeMPI() override;
    // Runs real first, because newcomm holds no new handle until the library has written it.
    int followHandles(const RealFunction& real) override;

protected:
    void fields(FieldVisitor& f) override { f.wire("comm", comm); f.label("*newcomm"); }

    // The caller's variable; the duplicate has the same processes but its own communication
    // context.
    MPI_Comm* newcomm;
};

}  // namespace MPO

#endif
