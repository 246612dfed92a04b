// MPI_Alltoallv: a count and displacement per process on both sides; a pair
// type draws a finding on either side.
#ifndef MPO_ALLTOALLV_H
#define MPO_ALLTOALLV_H

#include "MPO_Collective.h"

namespace MPO {

class MPO_Alltoallv : public MPO_Call<MPO_Exchange, MPO_CALL_ID_ALLTOALLV> {
public:
    MPO_Alltoallv() {}
    MPO_Alltoallv(const void* sendbuf, const int* sendcounts, const int* sdispls, MPO_Datatype sendtype, void* recvbuf,
                  const int* recvcounts, const int* rdispls, MPO_Datatype recvtype, MPO_Comm comm)
        : MPO_Call(sendbuf, -1, sendcounts, sdispls, sendtype, recvbuf, -1, recvcounts, rdispls, recvtype, -2, comm) {}

    int callNativeMPI() override;
    int checkPrerequisites2() override;
    virtual int checkDatatypeOfSender(const int* counts, MPO_Datatype datatype, int side);
};

}  // namespace MPO

#endif
