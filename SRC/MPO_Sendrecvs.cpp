#include "MPO_Sendrecvs.h"

#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"

namespace MPO {

namespace {
const pt2pt::CountTexts kCount = {" less than 0 !", "= 0!"};
const pt2pt::SourceTexts kSource = {": Use of MPI_ANY_SOURCE may cause race conditions!", ": Source = MPI_PROC_NULL !",
                                    ": Rank of source = ", " less than 0 !"};
const pt2pt::DestinationTexts kDestination = {": Rank of destination = MPI_PROC_NULL !", "ERROR ",
                                              ": Rank of destination = MPI_ANY_SOURCE !", ": Rank of destination = ",
                                              " less than 0 !"};
const pt2pt::RankSizeTexts kSourceSize = {": Rank of source is out of communicator: rank = ", ", size of communicator = "};
const pt2pt::RankSizeTexts kDestinationSize = {": Rank of destination is out of communicator: rank = ",
                                               ", size of communicator = "};
const pt2pt::TagTexts kSendTag = {true, " less than 0!", " is larger than allowed!",
                                  " greater than 32767 ! MPI only guarantees tags up to this.",
                                  "THIS implementation allows tags up to ", pt2pt::kAnyTagInSend};
const pt2pt::TagTexts kRecvTag = {true, " less than 0!", " is larger than allowed!",
                                  " greater 32767 ! MPI only guarantees tags up to this.",
                                  "THIS implementation allows tags up to ", nullptr};
const pt2pt::CommTexts kComm = {": Communicator is MPI_COMM_NULL!", " :Communicator is not valid!"};
}  // namespace

MPO_Sendrecvs::MPO_Sendrecvs() : sendcount(-1), dest(-2), sendtag(-1), source(-2), recvtag(-1) {}

MPO_Sendrecvs::MPO_Sendrecvs(int sendcount, MPO_Datatype sendtype, int dest, int sendtag, int source, int recvtag,
                             MPO_Comm comm)
    : sendcount(sendcount), sendtype(sendtype), dest(dest), sendtag(sendtag), source(source), recvtag(recvtag), comm(comm) {}

int MPO_Sendrecvs::emit(MPO_MSG_TYPE type, TEPLAX_ERR_CODES code, std::stringstream& text) {
    our_datatype_traces->findAndPrintTraceNamed(sendtype, text, "datatype");
    our_comm_traces->findAndPrintTraceNamed(comm, text, "comm");
    return checks::report(*this, type, code, text);
}

auto MPO_Sendrecvs::out() {
    return [this](MPO_MSG_TYPE type, TEPLAX_ERR_CODES code, std::stringstream& text) { return emit(type, code, text); };
}

int MPO_Sendrecvs::checkPrerequisites() {
    checkCount(MSG_SENDCOUNT);
    checkDatatypeOfSender();
    checkRankSendRecv();
    checkTagOfSender(MSG_SENDTAG);
    checkTagOfReceiver(MSG_RECVTAG);
    checkComm();
    return 0;
}

int MPO_Sendrecvs::checkCount(std::string name) { return pt2pt::checkCount(*this, sendcount, name, kCount, out()); }

int MPO_Sendrecvs::checkDatatypeOfSender() {
    return pt2pt::checkDatatype(*this, sendtype, "datatype (sendtype)", out());
}

int MPO_Sendrecvs::checkRankSendRecv() {
    checkRankOfSource();
    checkRankOfSourceTooBig();
    checkRankOfDestination();
    checkRankOfDestTooBig();
    return 0;
}

int MPO_Sendrecvs::checkRankOfSource() { return pt2pt::checkSource(*this, source, kSource, out()); }

int MPO_Sendrecvs::checkRankOfDestination() { return pt2pt::checkDestination(*this, dest, kDestination, out()); }

int MPO_Sendrecvs::checkRankOfSourceTooBig() { return pt2pt::checkRankSize(*this, source, comm, kSourceSize, out()); }

int MPO_Sendrecvs::checkRankOfDestTooBig() {
    return pt2pt::checkRankSize(*this, dest, comm, kDestinationSize, out());
}

int MPO_Sendrecvs::checkTagOfSender(std::string name) { return pt2pt::checkTag(*this, sendtag, name, kSendTag, out()); }

int MPO_Sendrecvs::checkTagOfReceiver(std::string name) {
    return pt2pt::checkTag(*this, recvtag, name, kRecvTag, out());
}

int MPO_Sendrecvs::checkComm() { return pt2pt::checkComm(*this, comm, kComm, out()); }

}  // namespace MPO
