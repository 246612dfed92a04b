// MPI_Scatter: the mirror of MPI_Gather, its send side significant at the
// root only.
#ifndef MPO_SCATTER_H
#define MPO_SCATTER_H

#include "MPO_Collective.h"

namespace MPO {

class MPO_Scatter : public MPO_Call<MPO_Exchange, MPO_CALL_ID_SCATTER> {
public:
    MPO_Scatter() {}
    MPO_Scatter(const void* sendbuf, int sendcount, MPO_Datatype sendtype, void* recvbuf, int recvcount,
                MPO_Datatype recvtype, int root, MPO_Comm comm)
        : MPO_Call(sendbuf, sendcount, nullptr, nullptr, sendtype, recvbuf, recvcount, nullptr, nullptr, recvtype, root,
                   comm) {}

    int callNativeMPI() override;
    int checkPrerequisites2() override;
};

}  // namespace MPO

#endif
