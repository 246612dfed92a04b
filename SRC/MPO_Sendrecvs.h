// Family base of the send-receive calls and their checks.
#ifndef MPO_SENDRECVS_H
#define MPO_SENDRECVS_H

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
