#include "MPO_Collective.h"

namespace MPO {

MPO_Collective::MPO_Collective() {}

MPO_Collective::MPO_Collective(MPO_Comm comm)
    : comm(comm) {}

int MPO_Collective::checkPrerequisites() { return 0; }

int MPO_Collective::checkComm() { return 0; }
int MPO_Collective::checkCount(int /*count*/, std::string /*name*/) { return 0; }
int MPO_Collective::checkCountArray(const int* /*counts*/, std::string /*name*/) { return 0; }
int MPO_Collective::checkDatatypeSendRecv(int /*count*/, MPO_Datatype /*datatype*/, KIND_OF_COUNT /*countKind*/, KIND_OF_COLLECTIVE_CALL /*callKind*/) { return 0; }
int MPO_Collective::checkRoot(int /*root*/) { return 0; }
int MPO_Collective::checkOp(MPO_Op /*op*/) { return 0; }

}  // namespace MPO
