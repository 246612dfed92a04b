// MPI_Scatterv: MPI_Scatter with a send count and displacement per process.
#ifndef MPO_SCATTERV_H
#define MPO_SCATTERV_H

#include "MPO_Collective.h"

namespace MPO {

class MPO_Scatterv : public MPO_Call<MPO_Exchange, MPO_CALL_ID_SCATTERV> {
public:
    MPO_Scatterv() {}
    // The base has room for a count and an array on both sides: the single send count is -1
    // because sendcounts replaces it, and the receive arrays are null because each process gives
    // one recvcount.
    MPO_Scatterv(const void* sendbuf, const int* sendcounts, const int* displs, MPO_Datatype sendtype, void* recvbuf,
                 int recvcount, MPO_Datatype recvtype, int root, MPO_Comm comm)
        : MPO_Call(sendbuf, -1, sendcounts, displs, sendtype, recvbuf, recvcount, nullptr, nullptr, recvtype, root,
                   comm) {}

    int callNativeMPI() override;
    int checkPrerequisites2() override;
};

}  // namespace MPO

#endif
