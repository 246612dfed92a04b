// MPI_Test_cancelled: it takes a status, not a request, and so checks and
// records nothing.
#ifndef MPO_TEST_CANCELLED_H
#define MPO_TEST_CANCELLED_H

#include "MPO_Completion.h"

namespace MPO {

class MPO_Test_cancelled : public MPO_Call<MPO_Completion, MPO_CALL_ID_TEST_CANCELLED> {
public:
    MPO_Test_cancelled() {}
    MPO_Test_cancelled(const MPI_Status* status, int* flag) : status(status), flag(flag) {}
    int callNativeMPI() override;

protected:
    void fields(FieldVisitor& f) override { f.label("*status"); f.label("*flag"); }

    const MPI_Status* status = nullptr;
    int* flag = nullptr;
};

}  // namespace MPO

#endif
