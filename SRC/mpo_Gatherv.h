// MPI_Gatherv.
#ifndef MPO_GATHERV_H
#define MPO_GATHERV_H

#include "MPO_Collective.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Gatherv : public MPO_Collective {
public:
    MPO_Gatherv();
    MPO_Gatherv(const void* sendbuf, int sendcount, MPO_Datatype sendtype, void* recvbuf, const int* recvcounts, const int* displs, MPO_Datatype recvtype, int root, MPO_Comm comm);
    ~MPO_Gatherv() override {}

    int getId() const override { return MPO_CALL_ID_GATHERV; }
    std::string getCallname() const override { return callname("MPI_Gatherv"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    virtual int checkPrerequisites2();
    virtual int checkDatatypeOfReceiver();
    virtual int checkDisplacementArrayOfRoot();

protected:
    const void* sendbuf;
    int sendcount;
    MPO_Datatype sendtype;
    void* recvbuf;
    const int* recvcounts;
    const int* displs;
    MPO_Datatype recvtype;
    int root;
};

}  // namespace MPO

#endif
