// MPI_Gather.
#ifndef MPO_GATHER_H
#define MPO_GATHER_H

#include "MPO_Collective.h"

namespace MPO {

class MPO_Gather : public MPO_Call<MPO_Exchange, MPO_CALL_ID_GATHER> {
public:
    MPO_Gather() {}
    MPO_Gather(const void* sendbuf, int sendcount, MPO_Datatype sendtype, void* recvbuf, int recvcount,
               MPO_Datatype recvtype, int root, MPO_Comm comm)
        : MPO_Call(sendbuf, sendcount, nullptr, nullptr, sendtype, recvbuf, recvcount, nullptr, nullptr, recvtype, root,
                   comm) {}

    int callNativeMPI() override;
    int checkPrerequisites2() override;
};

}  // namespace MPO

#endif
