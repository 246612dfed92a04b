// MPI_Waitall: every request of the array completed, whatever it returns.
#ifndef MPO_WAITALL_H
#define MPO_WAITALL_H

#include "MPO_Completion.h"

namespace MPO {

// Carries the arguments of one MPI_Waitall call; the count and the requests go to the completion
// base, which also supplies the checks and eraseAll.
class MPO_Waitall : public MPO_Call<MPO_Completion, MPO_CALL_ID_WAITALL> {
public:
    MPO_Waitall() {}
    MPO_Waitall(int count, MPI_Request* array_of_requests, MPI_Status* array_of_statuses)
        : MPO_Call(count, array_of_requests), array_of_statuses(array_of_statuses) {}
    int callNativeMPI() override;

protected:
    void fields(FieldVisitor& f) override {
        f.wire("count", count); f.label("*array_of_requests"); f.label("*array_of_statuses");
    }

    // Belongs to the caller; null in a default-built object.
    MPI_Status* array_of_statuses = nullptr;
};

}  // namespace MPO

#endif
