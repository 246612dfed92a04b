#include "MPO_Intercommunicators.h"

namespace MPO {

int MPO_Intercommunicators::checkPrerequisites() { return 0; }

int MPO_Intercommunicators::checkCommIntercomm() { return 0; }

}  // namespace MPO
