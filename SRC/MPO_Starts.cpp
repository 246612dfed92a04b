#include "MPO_Starts.h"

namespace MPO {

MPO_Starts::MPO_Starts() : count(-1), requests(nullptr) {}

MPO_Starts::MPO_Starts(int count, MPI_Request* requests)
    : count(count), requests(requests) {}

int MPO_Starts::checkPrerequisites() { return 0; }

int MPO_Starts::checkRequestCountArray() { return 0; }
int MPO_Starts::checkRequestArray() { return 0; }

}  // namespace MPO
