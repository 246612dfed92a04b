#include "MPO_Tests.h"

namespace MPO {

MPO_Tests::MPO_Tests() : count(-1), requests(nullptr), flag(nullptr) {}

MPO_Tests::MPO_Tests(int count, MPI_Request* requests, int* flag)
    : count(count), requests(requests), flag(flag) {}

int MPO_Tests::checkPrerequisites() { return 0; }

int MPO_Tests::checkRequestCountArray() { return 0; }
int MPO_Tests::checkRequestArray() { return 0; }
int MPO_Tests::eraseRequest(int* /*outcount*/, int* /*indices*/) { return 0; }

}  // namespace MPO
