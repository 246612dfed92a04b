// MPI_Comm_split.
#ifndef MPO_COMM_SPLIT_H
#define MPO_COMM_SPLIT_H

#include "MPO_Communicatorhandler.h"
#include "MPO_Comm.h"

namespace MPO {

// Splits a communicator; fields names what is sent and shown.
class MPO_Comm_split : public MPO_Call<MPO_Communicatorhandler, MPO_CALL_ID_COMM_SPLIT> {
public:
    MPO_Comm_split() : MPO_Call(MPO_Comm()), color(-1), key(-1), newcomm(nullptr) {}
    MPO_Comm_split(MPO_Comm comm, int color, int key, MPI_Comm* newcomm)
        : MPO_Call(comm), color(color), key(key), newcomm(newcomm) {}

    int callNativeMPI() override;
    // The real call comes in as a parameter, so that handle bookkeeping can be placed around it.
    int followHandles(const RealFunction& real) override;
    virtual int checkColor();

protected:
    void fields(FieldVisitor& f) override {
        // newcomm is an output, so only its name is given, not a value.
        f.wire("comm", comm); f.wire("color", color); f.wire("key", key); f.label("*newcomm");
    }

    int color;
    int key;
    MPI_Comm* newcomm;
};

}  // namespace MPO

#endif
