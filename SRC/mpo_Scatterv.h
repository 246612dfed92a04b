// MPI_Scatterv.
#ifndef MPO_SCATTERV_H
#define MPO_SCATTERV_H

#include "MPO_Collective.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Scatterv : public MPO_Collective {
public:
    MPO_Scatterv();
    MPO_Scatterv(const void* sendbuf, const int* sendcounts, const int* displs, MPO_Datatype sendtype, void* recvbuf, int recvcount, MPO_Datatype recvtype, int root, MPO_Comm comm);
    ~MPO_Scatterv() override {}

    int getId() const override { return MPO_CALL_ID_SCATTERV; }
    std::string getCallname() const override { return callname("MPI_Scatterv"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    virtual int checkPrerequisites2();
    virtual int checkDisplacementArrayOfSender();
    virtual int checkDatatypeArrayOfSender();

protected:
    const void* sendbuf;
    const int* sendcounts;
    const int* displs;
    MPO_Datatype sendtype;
    void* recvbuf;
    int recvcount;
    MPO_Datatype recvtype;
    int root;
};

}  // namespace MPO

#endif
