// Family base of the four test calls: the wait calls' checks and retiring,
// with the call's flag (the outcount of MPI_Testsome), which says what
// completed.
#ifndef MPO_TESTS_H
#define MPO_TESTS_H

#include "MPO_Completion.h"

namespace MPO {

class MPO_Tests : public MPO_Completion {
public:
    MPO_Tests(int count, MPI_Request* requests, int* flag) : MPO_Completion(count, requests), flag(flag) {}
    // Retires what the real call completed: every non-persistent request
    // the library took out of its variable, and, when the flag is set, the
    // persistent requests at the first *outcount positions of indices
    // (indices null: every position).
    int eraseRequest(int* outcount, int* indices) override;

protected:
    int* flag = nullptr;
};

}  // namespace MPO

#endif
