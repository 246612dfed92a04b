// MPI_Recv.
#ifndef MPO_RECV_H
#define MPO_RECV_H

#include "MPO_Blocking.h"

namespace MPO {

class MPO_Recv : public MPO_Call<MPO_Blocking, MPO_CALL_ID_RECV> {
public:
    MPO_Recv() {}
    // The source goes to the base, and callNativeMPI reads it back as rank; only the buffer and
    // the status are kept here.
    MPO_Recv(void* buf, int count, MPO_Datatype datatype, int source, int tag, MPO_Comm comm, MPI_Status* status)
        : MPO_Call(count, datatype, source, tag, comm), buf(buf), status(status) {}
    int callNativeMPI() override;

private:
    void* buf = nullptr;
    MPI_Status* status = nullptr;
};

}  // namespace MPO

#endif
