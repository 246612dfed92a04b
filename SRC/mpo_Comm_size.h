// MPI_Comm_size.
#ifndef MPO_COMM_SIZE_H
#define MPO_COMM_SIZE_H

#include "MPO_Communicatorhandler.h"
#include "MPO_Comm.h"

namespace MPO {

class MPO_Comm_size : public MPO_Call<MPO_Communicatorhandler, MPO_CALL_ID_COMM_SIZE> {
public:
    MPO_Comm_size() : MPO_Call(MPO_Comm()), size(nullptr) {}
    MPO_Comm_size(MPO_Comm comm, int* size) : MPO_Call(comm), size(size) {}

    int callNativeMPI() override;

protected:
    void fields(FieldVisitor& f) override { f.wire("comm", comm); f.label("*size"); }

    // The library writes the number of processes here; for an intercommunicator it counts the
    // local group, and MPI_Comm_remote_size gives the other.
    int* size;
};

}  // namespace MPO

#endif
