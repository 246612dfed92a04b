// MPI_Sendrecv: checks its receive count and receive datatype itself; the
// receive datatype only for null, unknown and uncommitted.
#ifndef MPO_SENDRECV_H
#define MPO_SENDRECV_H

#include <sstream>
#include <string>

#include "MPO_Sendrecvs.h"

namespace MPO {

class MPO_Sendrecv : public MPO_Call<MPO_Sendrecvs, MPO_CALL_ID_SENDRECV> {
public:
    MPO_Sendrecv() {}
    MPO_Sendrecv(const void* sendbuf, int sendcount, MPO_Datatype sendtype, int dest, int sendtag, void* recvbuf,
                 int recvcount, MPO_Datatype recvtype, int source, int recvtag, MPO_Comm comm, MPI_Status* status)
        : MPO_Call(sendcount, sendtype, dest, sendtag, source, recvtag, comm, status), sendbuf(sendbuf),
          recvbuf(recvbuf), recvcount(recvcount), recvtype(recvtype) {}
    int callNativeMPI() override;
    virtual int checkPrerequisites2();
    virtual int checkCountOfReceiver(std::string name);
    virtual int checkDatatypeOfReceiver();

protected:
    void receiveFields(FieldVisitor& f) override {
        f.label("*recvbuf");
        f.wire("recvcount", recvcount);
        f.wire("recvtype", recvtype);
    }

    const void* sendbuf = nullptr;
    void* recvbuf = nullptr;
    int recvcount = -1;
    MPO_Datatype recvtype;

private:
    // Under these findings: both datatypes' histories, then the
    // communicator's.
    int emitReceive(MPO_MSG_TYPE type, TEPLAX_ERR_CODES code, std::stringstream& text);
};

}  // namespace MPO

#endif
