#include "MPO_Communicatorhandler.h"

namespace MPO {

MPO_Communicatorhandler::MPO_Communicatorhandler() {}

MPO_Communicatorhandler::MPO_Communicatorhandler(MPO_Comm comm)
    : comm(comm) {}

int MPO_Communicatorhandler::checkPrerequisites() { return 0; }

int MPO_Communicatorhandler::checkComm() { return 0; }

}  // namespace MPO
