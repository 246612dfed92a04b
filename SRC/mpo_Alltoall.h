// MPI_Alltoall.
#ifndef MPO_ALLTOALL_H
#define MPO_ALLTOALL_H

#include "MPO_Collective.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Alltoall : public MPO_Collective {
public:
    MPO_Alltoall();
    MPO_Alltoall(const void* sendbuf, int sendcount, MPO_Datatype sendtype, void* recvbuf, int recvcount, MPO_Datatype recvtype, MPO_Comm comm);
    ~MPO_Alltoall() override {}

    int getId() const override { return MPO_CALL_ID_ALLTOALL; }
    std::string getCallname() const override { return callname("MPI_Alltoall"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    virtual int checkPrerequisites2();
    virtual int checkCountsAreEqual();

protected:
    const void* sendbuf;
    int sendcount;
    MPO_Datatype sendtype;
    void* recvbuf;
    int recvcount;
    MPO_Datatype recvtype;
};

}  // namespace MPO

#endif
