// MPI_Sendrecv: checks its receive count and receive datatype itself; the
// receive datatype only for null, unknown and uncommitted.
#ifndef MPO_SENDRECV_H
#define MPO_SENDRECV_H

#include "MPO_Sendrecvs.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Sendrecv : public MPO_Sendrecvs {
public:
    MPO_Sendrecv();
    MPO_Sendrecv(const void* sendbuf, int sendcount, MPO_Datatype sendtype, int dest, int sendtag, void* recvbuf, int recvcount, MPO_Datatype recvtype, int source, int recvtag, MPO_Comm comm, MPI_Status* status);
    ~MPO_Sendrecv() override {}

    int getId() const override { return MPO_CALL_ID_SENDRECV; }
    std::string getCallname() const override { return callname("MPI_Sendrecv"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    virtual int checkPrerequisites2();
    virtual int checkCountOfReceiver(std::string name);
    virtual int checkDatatypeOfReceiver();

protected:
    const void* sendbuf;
    void* recvbuf;
    int recvcount;
    MPO_Datatype recvtype;
    MPI_Status* status;

private:
    // Under these findings: both datatypes' histories, then the
    // communicator's.
    int emitReceive(MPO_MSG_TYPE type, TEPLAX_ERR_CODES code, std::stringstream& text);
};

}  // namespace MPO

#endif
