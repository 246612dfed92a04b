#include "MPO_Cartesian.h"

namespace MPO {

int MPO_Cartesian::checkPrerequisites() { return 0; }

int MPO_Cartesian::checkCommCartesian() { return 0; }

}  // namespace MPO
