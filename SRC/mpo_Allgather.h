// MPI_Allgather.
#ifndef MPO_ALLGATHER_H
#define MPO_ALLGATHER_H

#include "MPO_Collective.h"

namespace MPO {

class MPO_Allgather : public MPO_Call<MPO_Exchange, MPO_CALL_ID_ALLGATHER> {
public:
    MPO_Allgather() {}
    MPO_Allgather(const void* sendbuf, int sendcount, MPO_Datatype sendtype, void* recvbuf, int recvcount,
                  MPO_Datatype recvtype, MPO_Comm comm)
        : MPO_Call(sendbuf, sendcount, nullptr, nullptr, sendtype, recvbuf, recvcount, nullptr, nullptr, recvtype, -2,
                   comm) {}

    int callNativeMPI() override;
    // In place, each process's contribution is already in the receive buffer.
    int checkPrerequisites2() override { return checkBothSides(); }
};

}  // namespace MPO

#endif
