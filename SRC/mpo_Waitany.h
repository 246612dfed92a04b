// MPI_Waitany: the request at *index completed.
#ifndef MPO_WAITANY_H
#define MPO_WAITANY_H

#include "MPO_Completion.h"

namespace MPO {

// Carries the arguments of one MPI_Waitany call; the count and the requests go to the completion
// base.
class MPO_Waitany : public MPO_Call<MPO_Completion, MPO_CALL_ID_WAITANY> {
public:
    MPO_Waitany() {}
    MPO_Waitany(int count, MPI_Request* array_of_requests, int* index, MPI_Status* status)
        : MPO_Call(count, array_of_requests), index(index), status(status) {}
    int callNativeMPI() override;

protected:
    void fields(FieldVisitor& f) override {
        f.wire("count", count); f.label("*array_of_requests"); f.label("*index"); f.label("*status");
    }

    // Set by the real call and then handed to eraseAfter; MPI_UNDEFINED when the array holds no
    // active request.
    int* index = nullptr;
    MPI_Status* status = nullptr;
};

}  // namespace MPO

#endif
