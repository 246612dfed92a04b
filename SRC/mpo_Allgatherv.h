// MPI_Allgatherv.
#ifndef MPO_ALLGATHERV_H
#define MPO_ALLGATHERV_H

#include "MPO_Collective.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Allgatherv : public MPO_Collective {
public:
    MPO_Allgatherv();
    MPO_Allgatherv(const void* sendbuf, int sendcount, MPO_Datatype sendtype, void* recvbuf, const int* recvcounts, const int* displs, MPO_Datatype recvtype, MPO_Comm comm);
    ~MPO_Allgatherv() override {}

    int getId() const override { return MPO_CALL_ID_ALLGATHERV; }
    std::string getCallname() const override { return callname("MPI_Allgatherv"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    virtual int checkPrerequisites2();
    virtual int checkDisplacementArrayOfReceiver();
    virtual int checkDatatypeOfReceiver();

protected:
    const void* sendbuf;
    int sendcount;
    MPO_Datatype sendtype;
    void* recvbuf;
    const int* recvcounts;
    const int* displs;
    MPO_Datatype recvtype;
};

}  // namespace MPO

#endif
