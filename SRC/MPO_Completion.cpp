#include "MPO_Completion.h"

namespace MPO {

MPO_Completion::MPO_Completion() : count(-1), requests(nullptr) {}

MPO_Completion::MPO_Completion(int count, MPI_Request* requests)
    : count(count), requests(requests) {}

int MPO_Completion::checkPrerequisites() { return 0; }

int MPO_Completion::checkRequestCountArray() { return 0; }
int MPO_Completion::checkRequestArray() { return 0; }
int MPO_Completion::eraseRequest(int* /*outcount*/, int* /*indices*/) { return 0; }

}  // namespace MPO
