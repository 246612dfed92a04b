// MPI_Test: MPI_Wait's test twin; its request completed when *flag is set.
#ifndef MPO_TEST_H
#define MPO_TEST_H

#include "MPO_Tests.h"

namespace MPO {

class MPO_Test : public MPO_Call<MPO_Tests, MPO_CALL_ID_TEST> {
public:
    MPO_Test() : MPO_Call(0, nullptr, nullptr) {}
    MPO_Test(MPI_Request* request, int* flag, MPI_Status* status) : MPO_Call(1, request, flag), status(status) {}
    int callNativeMPI() override;

protected:
    void fields(FieldVisitor& f) override { f.label("*request"); f.label("*flag"); f.label("*status"); }

    MPI_Status* status = nullptr;
};

}  // namespace MPO

#endif
