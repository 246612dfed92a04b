// MPI_Testall: MPI_Waitall's test twin; every request completed when *flag is set.
#ifndef MPO_TESTALL_H
#define MPO_TESTALL_H

#include "MPO_Tests.h"

namespace MPO {

class MPO_Testall : public MPO_Call<MPO_Tests, MPO_CALL_ID_TESTALL> {
public:
    MPO_Testall() : MPO_Call(0, nullptr, nullptr) {}
    // The base gets the count, the requests and the flag; the statuses stay here, as only the real
    // call needs them.
    MPO_Testall(int count, MPI_Request* array_of_requests, int* flag, MPI_Status* array_of_statuses)
        : MPO_Call(count, array_of_requests, flag), array_of_statuses(array_of_statuses) {}
    int callNativeMPI() override;

protected:
    void fields(FieldVisitor& f) override {
        f.wire("count", count); f.label("*array_of_requests"); f.label("*flag"); f.label("*array_of_statuses");
    }

    // Reaches PMPI_Testall just as the caller gave it, so MPI_STATUSES_IGNORE may be passed.
    MPI_Status* array_of_statuses = nullptr;
};

}  // namespace MPO

#endif
