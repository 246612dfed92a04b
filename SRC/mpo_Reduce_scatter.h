// MPI_Reduce_scatter: a reduction whose result each process receives a
// part of, by a count per process.
#ifndef MPO_REDUCE_SCATTER_H
#define MPO_REDUCE_SCATTER_H

#include "MPO_Collective.h"

namespace MPO {

class MPO_Reduce_scatter : public MPO_Call<MPO_Reduction, MPO_CALL_ID_REDUCE_SCATTER> {
public:
    MPO_Reduce_scatter() {}
    MPO_Reduce_scatter(const void* sendbuf, void* recvbuf, const int* recvcounts, MPO_Datatype datatype, MPO_Op op,
                       MPO_Comm comm)
        : MPO_Call(sendbuf, recvbuf, -1, recvcounts, datatype, op, -2, comm) {}

    int callNativeMPI() override;
    int checkPrerequisites2() override;
    virtual int checkDatatypeArray();
};

}  // namespace MPO

#endif
