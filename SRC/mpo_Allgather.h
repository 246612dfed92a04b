// MPI_Allgather.
#ifndef MPO_ALLGATHER_H
#define MPO_ALLGATHER_H

#include "MPO_Collective.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Allgather : public MPO_Collective {
public:
    MPO_Allgather();
    MPO_Allgather(const void* sendbuf, int sendcount, MPO_Datatype sendtype, void* recvbuf, int recvcount, MPO_Datatype recvtype, MPO_Comm comm);
    ~MPO_Allgather() override {}

    int getId() const override { return MPO_CALL_ID_ALLGATHER; }
    std::string getCallname() const override { return callname("MPI_Allgather"); }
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
};

}  // namespace MPO

#endif
