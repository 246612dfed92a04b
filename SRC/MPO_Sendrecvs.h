// Family base of MPI_Sendrecv and MPI_Sendrecv_replace: the send side, the
// ranks, the tags and the communicator, and their checks.
#ifndef MPO_SENDRECVS_H
#define MPO_SENDRECVS_H

#include <sstream>
#include <string>

#include "MPO_Pt2Pt.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Sendrecvs : public MPO_Pt2Pt {
public:
    MPO_Sendrecvs();
    MPO_Sendrecvs(int sendcount, MPO_Datatype sendtype, int dest, int sendtag, int source, int recvtag, MPO_Comm comm);
    ~MPO_Sendrecvs() override {}
    int getFamilyId() const override { return FAMILY_ID_CALLOBJECT; }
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
    // Under every finding of these checks: the send datatype's history,
    // then the communicator's.
    int emit(MPO_MSG_TYPE type, TEPLAX_ERR_CODES code, std::stringstream& text);
    auto out();

    int sendcount;
    MPO_Datatype sendtype;
    int dest;
    int sendtag;
    int source;
    int recvtag;
    MPO_Comm comm;
};

}  // namespace MPO

#endif
