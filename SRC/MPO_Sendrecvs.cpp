#include "MPO_Sendrecvs.h"

namespace MPO {

MPO_Sendrecvs::MPO_Sendrecvs() : sendcount(-1), dest(-2), sendtag(-1), source(-2), recvtag(-1) {}

MPO_Sendrecvs::MPO_Sendrecvs(int sendcount, MPO_Datatype sendtype, int dest, int sendtag, int source, int recvtag, MPO_Comm comm)
    : sendcount(sendcount), sendtype(sendtype), dest(dest), sendtag(sendtag), source(source), recvtag(recvtag), comm(comm) {}

int MPO_Sendrecvs::checkPrerequisites() { return 0; }

int MPO_Sendrecvs::checkCount(std::string /*name*/) { return 0; }
int MPO_Sendrecvs::checkDatatypeOfSender() { return 0; }
int MPO_Sendrecvs::checkRankSendRecv() { return 0; }
int MPO_Sendrecvs::checkRankOfSource() { return 0; }
int MPO_Sendrecvs::checkRankOfDestination() { return 0; }
int MPO_Sendrecvs::checkRankOfSourceTooBig() { return 0; }
int MPO_Sendrecvs::checkRankOfDestTooBig() { return 0; }
int MPO_Sendrecvs::checkTagOfSender(std::string /*name*/) { return 0; }
int MPO_Sendrecvs::checkTagOfReceiver(std::string /*name*/) { return 0; }
int MPO_Sendrecvs::checkComm() { return 0; }

}  // namespace MPO
