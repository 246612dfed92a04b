// MPI_Reduce: MPI_Allreduce with a root, which alone receives.
#ifndef MPO_REDUCE_H
#define MPO_REDUCE_H

#include "MPO_Collective.h"

namespace MPO {

class MPO_Reduce : public MPO_Call<MPO_Reduction, MPO_CALL_ID_REDUCE> {
public:
    MPO_Reduce() {}
    MPO_Reduce(const void* sendbuf, void* recvbuf, int count, MPO_Datatype datatype, MPO_Op op, int root, MPO_Comm comm)
        : MPO_Call(sendbuf, recvbuf, count, nullptr, datatype, op, root, comm) {}

    int callNativeMPI() override;
    int checkPrerequisites2() override;
};

}  // namespace MPO

#endif
