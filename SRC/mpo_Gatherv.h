// MPI_Gatherv: MPI_Gather with a receive count and displacement per process.
#ifndef MPO_GATHERV_H
#define MPO_GATHERV_H

#include "MPO_Collective.h"

namespace MPO {

class MPO_Gatherv : public MPO_Call<MPO_Exchange, MPO_CALL_ID_GATHERV> {
public:
    MPO_Gatherv() {}
    // The base has room for both forms on each side: sending uses one count, so its two arrays are
    // null; receiving uses arrays, so its single count is -1. displs becomes the base's rdispls.
    MPO_Gatherv(const void* sendbuf, int sendcount, MPO_Datatype sendtype, void* recvbuf, const int* recvcounts,
                const int* displs, MPO_Datatype recvtype, int root, MPO_Comm comm)
        : MPO_Call(sendbuf, sendcount, nullptr, nullptr, sendtype, recvbuf, -1, recvcounts, displs, recvtype, root,
                   comm) {}

    int callNativeMPI() override;
    int checkPrerequisites2() override;
};

}  // namespace MPO

#endif
