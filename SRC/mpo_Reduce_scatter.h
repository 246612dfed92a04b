// MPI_Reduce_scatter.
#ifndef MPO_REDUCE_SCATTER_H
#define MPO_REDUCE_SCATTER_H

#include "MPO_Collective.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Reduce_scatter : public MPO_Collective {
public:
    MPO_Reduce_scatter();
    MPO_Reduce_scatter(const void* sendbuf, void* recvbuf, const int* recvcounts, MPO_Datatype datatype, MPO_Op op, MPO_Comm comm);
    ~MPO_Reduce_scatter() override {}

    int getId() const override { return MPO_CALL_ID_REDUCE_SCATTER; }
    std::string getCallname() const override { return callname("MPI_Reduce_scatter"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    virtual int checkPrerequisites2();
    virtual int checkDatatypeArray();

protected:
    const void* sendbuf;
    void* recvbuf;
    const int* recvcounts;
    MPO_Datatype datatype;
    MPO_Op op;
};

}  // namespace MPO

#endif
