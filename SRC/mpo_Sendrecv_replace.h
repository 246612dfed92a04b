// MPI_Sendrecv_replace: one buffer, count and datatype for both messages.
#ifndef MPO_SENDRECV_REPLACE_H
#define MPO_SENDRECV_REPLACE_H

#include "MPO_Sendrecvs.h"

namespace MPO {

class MPO_Sendrecv_replace : public MPO_Call<MPO_Sendrecvs, MPO_CALL_ID_SENDRECV_REPLACE> {
public:
    MPO_Sendrecv_replace() {}
    // The one count and datatype are handed to the base, from which callNativeMPI takes them as
    // sendcount and sendtype.
    MPO_Sendrecv_replace(void* buf, int count, MPO_Datatype datatype, int dest, int sendtag, int source, int recvtag,
                         MPO_Comm comm, MPI_Status* status)
        : MPO_Call(count, datatype, dest, sendtag, source, recvtag, comm, status), buf(buf) {}
    int callNativeMPI() override;

private:
    // Read for the outgoing message and overwritten by the incoming one, hence not const.
    void* buf = nullptr;
};

}  // namespace MPO

#endif
