// MPI_Testany: MPI_Waitany's test twin; the one at *index completed when *flag is set.
#ifndef MPO_TESTANY_H
#define MPO_TESTANY_H

#include "MPO_Tests.h"

namespace MPO {

class MPO_Testany : public MPO_Call<MPO_Tests, MPO_CALL_ID_TESTANY> {
public:
    MPO_Testany() : MPO_Call(0, nullptr, nullptr) {}
    MPO_Testany(int count, MPI_Request* array_of_requests, int* index, int* flag, MPI_Status* status)
        : MPO_Call(count, array_of_requests, flag), index(index), status(status) {}
    int callNativeMPI() override;

protected:
    void fields(FieldVisitor& f) override {
        f.wire("count", count); f.label("*array_of_requests"); f.label("*index"); f.label("*flag"); f.label("*status");
    }

    int* index = nullptr;
    MPI_Status* status = nullptr;
};

}  // namespace MPO

#endif
