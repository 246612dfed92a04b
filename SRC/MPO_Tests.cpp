/*
 * Turns a test call's flag and index list into a Completed record, and hands it to retire even
 * when the flag is zero.
 */
#include "MPO_Tests.h"

namespace MPO {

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

}  // namespace MPO
