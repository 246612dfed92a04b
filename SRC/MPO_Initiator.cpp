#include "MPO_Initiator.h"

namespace MPO {

MPO_Initiator::MPO_Initiator() : count(-1), rank(-2), tag(-1), request(nullptr), kind(KIND_OF_REQUEST_NULL) {}

MPO_Initiator::MPO_Initiator(int count, MPO_Datatype datatype, int rank, int tag, MPO_Comm comm, MPI_Request* request, KIND_OF_REQUEST kind)
    : count(count), datatype(datatype), rank(rank), tag(tag), comm(comm), request(request), kind(kind) {}

int MPO_Initiator::checkPrerequisites() { return 0; }

int MPO_Initiator::checkPrerequisites(MPO_CALL_ID /*id*/) { return 0; }
int MPO_Initiator::checkCount(std::string /*name*/) { return 0; }
int MPO_Initiator::checkDatatype() { return 0; }
int MPO_Initiator::checkRank(MPO_CALL_ID /*id*/) { return 0; }
int MPO_Initiator::checkRankOfSource() { return 0; }
int MPO_Initiator::checkRankOfDestination() { return 0; }
int MPO_Initiator::checkRankOfSourceTooBig() { return 0; }
int MPO_Initiator::checkRankOfDestTooBig() { return 0; }
int MPO_Initiator::checkTag(std::string /*name*/) { return 0; }
int MPO_Initiator::checkComm() { return 0; }
int MPO_Initiator::checkRequest() { return 0; }

}  // namespace MPO
