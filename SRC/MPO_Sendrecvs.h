// Family base of MPI_Sendrecv and MPI_Sendrecv_replace: the send side, the
// ranks, the tags and the communicator, and their checks.
#ifndef MPO_SENDRECVS_H
#define MPO_SENDRECVS_H

#include <sstream>
#include <string>

#include "MPO_Pt2Pt.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"

namespace MPO {

class MPO_Sendrecvs : public MPO_Pt2Pt {
public:
    MPO_Sendrecvs() {}
    MPO_Sendrecvs(int sendcount, MPO_Datatype sendtype, int dest, int sendtag, int source, int recvtag, MPO_Comm comm,
                  MPI_Status* status)
        : sendcount(sendcount), sendtype(sendtype), dest(dest), sendtag(sendtag), source(source), recvtag(recvtag),
          comm(comm), status(status) {}
    int checkPrerequisites() override;
    virtual int checkCount(std::string name);
    virtual int checkDatatypeOfSender();
    virtual int checkRankSendRecv();
    virtual int checkRankOfSource();
    virtual int checkRankOfDestination();
    virtual int checkRankOfSourceTooBig();
    virtual int checkRankOfDestTooBig();
    virtual int checkTagOfSender(std::string name);
    virtual int checkTagOfReceiver(std::string name);
    virtual int checkComm();

protected:
    // MPI_Sendrecv_replace names its one buffer, count and datatype as a
    // plain send does; MPI_Sendrecv lists its receive buffer, count and
    // datatype (receiveFields) after the send tag.
    void fields(FieldVisitor& f) override;
    virtual void receiveFields(FieldVisitor&) {}

    // Under every finding of these checks: the send datatype's history,
    // then the communicator's.
    int emit(MPO_MSG_TYPE type, TEPLAX_ERR_CODES code, std::stringstream& text);
    auto out();

    int sendcount = -1;
    MPO_Datatype sendtype;
    int dest = -2;
    int sendtag = -1;
    int source = -2;
    int recvtag = -1;
    MPO_Comm comm;
    MPI_Status* status = nullptr;
};

}  // namespace MPO

#endif
