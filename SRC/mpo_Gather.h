// MPI_Gather.
#ifndef MPO_GATHER_H
#define MPO_GATHER_H

#include "MPO_Collective.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Gather : public MPO_Collective {
public:
    MPO_Gather();
    MPO_Gather(const void* sendbuf, int sendcount, MPO_Datatype sendtype, void* recvbuf, int recvcount, MPO_Datatype recvtype, int root, MPO_Comm comm);
    ~MPO_Gather() override {}

    int getId() const override { return MPO_CALL_ID_GATHER; }
    std::string getCallname() const override { return callname("MPI_Gather"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    virtual int checkPrerequisites2();

protected:
    const void* sendbuf;
    int sendcount;
    MPO_Datatype sendtype;
    void* recvbuf;
    int recvcount;
    MPO_Datatype recvtype;
    int root;
};

}  // namespace MPO

#endif
