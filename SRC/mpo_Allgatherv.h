// MPI_Allgatherv: MPI_Allgather with a receive count and displacement per
// process.
#ifndef MPO_ALLGATHERV_H
#define MPO_ALLGATHERV_H

#include "MPO_Collective.h"

namespace MPO {

class MPO_Allgatherv : public MPO_Call<MPO_Exchange, MPO_CALL_ID_ALLGATHERV> {
public:
    // Leaves the arguments to the defaults of the base classes.
    MPO_Allgatherv() {}
    // Fills the general argument list of the exchange: the two null pointers stand where
    // per-process send counts and displacements would go, since one sendcount serves here, and -1
    // stands for the single receive count that recvcounts replaces.
    MPO_Allgatherv(const void* sendbuf, int sendcount, MPO_Datatype sendtype, void* recvbuf, const int* recvcounts,
                   const int* displs, MPO_Datatype recvtype, MPO_Comm comm)
        : MPO_Call(sendbuf, sendcount, nullptr, nullptr, sendtype, recvbuf, -1, recvcounts, displs, recvtype, -2,
                   comm) {}

    int callNativeMPI() override;
    int checkPrerequisites2() override;
};

}  // namespace MPO

#endif
