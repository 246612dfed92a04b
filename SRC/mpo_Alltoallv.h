// MPI_Alltoallv.
#ifndef MPO_ALLTOALLV_H
#define MPO_ALLTOALLV_H

#include "MPO_Collective.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Alltoallv : public MPO_Collective {
public:
    MPO_Alltoallv();
    MPO_Alltoallv(const void* sendbuf, const int* sendcounts, const int* sdispls, MPO_Datatype sendtype, void* recvbuf, const int* recvcounts, const int* rdispls, MPO_Datatype recvtype, MPO_Comm comm);
    ~MPO_Alltoallv() override {}

    int getId() const override { return MPO_CALL_ID_ALLTOALLV; }
    std::string getCallname() const override { return callname("MPI_Alltoallv"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    virtual int checkPrerequisites2(const int* counts, MPO_Datatype datatype, int side);
    virtual int checkDisplacementArrayOfReceiver();
    virtual int checkDatatypeOfSender(const int* counts, MPO_Datatype datatype, int side);

protected:
    const void* sendbuf;
    const int* sendcounts;
    const int* sdispls;
    MPO_Datatype sendtype;
    void* recvbuf;
    const int* recvcounts;
    const int* rdispls;
    MPO_Datatype recvtype;
};

}  // namespace MPO

#endif
