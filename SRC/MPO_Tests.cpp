#include "MPO_Tests.h"

namespace MPO {

MPO_Tests::MPO_Tests() : count(-1), requests(nullptr), flag(nullptr) {}

MPO_Tests::MPO_Tests(int count, MPI_Request* requests, int* flag)
    : count(count), requests(requests), flag(flag) {}

int MPO_Tests::checkPrerequisites() {
    checkRequestCountArray();
    checkRequestArray();
    return 0;
}

int MPO_Tests::checkRequestCountArray() { return checkCountOfRequests(count, requests); }

int MPO_Tests::checkRequestArray() {
    before = judgeRequests(requests, count, &MPO_RequestRegistry::judgeCompletion);
    return 0;
}

int MPO_Tests::eraseRequest(int* outcount, int* indices) {
    Completed completed;
    if (flag && *flag != 0 && outcount) {
        completed.all = !indices;
        completed.listed = indices;
        completed.n = *outcount;
    }
    retire(before, requests, count, completed);
    return 0;
}

int MPO_Tests::eraseAfter(int rc, int* outcount, int* indices) {
    if (outputsSet(rc)) return eraseRequest(outcount, indices);
    Completed completed;
    completed.all = true;
    retire(before, requests, count, completed);
    return 0;
}

}  // namespace MPO
