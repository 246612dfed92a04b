#include "MPO_Graph.h"

namespace MPO {

int MPO_Graph::checkPrerequisites() { return 0; }

int MPO_Graph::checkCommGraph() { return 0; }

}  // namespace MPO
