// MPI_Alltoall: MPI_Allgather's arguments, and the two counts should agree.
#ifndef MPO_ALLTOALL_H
#define MPO_ALLTOALL_H

#include "MPO_Collective.h"

namespace MPO {

class MPO_Alltoall : public MPO_Call<MPO_Exchange, MPO_CALL_ID_ALLTOALL> {
public:
    MPO_Alltoall() {}
    MPO_Alltoall(const void* sendbuf, int sendcount, MPO_Datatype sendtype, void* recvbuf, int recvcount,
                 MPO_Datatype recvtype, MPO_Comm comm)
        : MPO_Call(sendbuf, sendcount, nullptr, nullptr, sendtype, recvbuf, recvcount, nullptr, nullptr, recvtype, -2,
                   comm) {}

    int callNativeMPI() override;
    int checkPrerequisites2() override;
    virtual int checkCountsAreEqual();
};

}  // namespace MPO

#endif
