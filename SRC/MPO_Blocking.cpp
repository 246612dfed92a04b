#include "MPO_Blocking.h"

namespace MPO {

MPO_Blocking::MPO_Blocking() : count(-1), rank(-2), tag(-1) {}

MPO_Blocking::MPO_Blocking(int count, MPO_Datatype datatype, int rank, int tag, MPO_Comm comm)
    : count(count), datatype(datatype), rank(rank), tag(tag), comm(comm) {}

int MPO_Blocking::checkPrerequisites() { return 0; }

int MPO_Blocking::checkCount(std::string /*name*/) { return 0; }
int MPO_Blocking::checkDatatype() { return 0; }
int MPO_Blocking::checkRank() { return 0; }
int MPO_Blocking::checkRankOfSource() { return 0; }
int MPO_Blocking::checkRankOfDestination() { return 0; }
int MPO_Blocking::checkRankTooBig() { return 0; }
int MPO_Blocking::checkTag(std::string /*name*/) { return 0; }
int MPO_Blocking::checkComm() { return 0; }

}  // namespace MPO
