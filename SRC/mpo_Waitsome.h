// MPI_Waitsome: the requests at the first *outcount array_of_indices completed.
#ifndef MPO_WAITSOME_H
#define MPO_WAITSOME_H

#include "MPO_Completion.h"

namespace MPO {

// Carries the arguments of one MPI_Waitsome call; the incount and the requests go to the
// completion base.
class MPO_Waitsome : public MPO_Call<MPO_Completion, MPO_CALL_ID_WAITSOME> {
public:
    MPO_Waitsome() {}
    MPO_Waitsome(int incount, MPI_Request* array_of_requests, int* outcount, int* array_of_indices,
                 MPI_Status* array_of_statuses)
        : MPO_Call(incount, array_of_requests), outcount(outcount), array_of_indices(array_of_indices),
          array_of_statuses(array_of_statuses) {}
    int callNativeMPI() override;

protected:
    void fields(FieldVisitor& f) override {
        // The base's count goes out under this call's own name for it, incount.
        f.wire("incount", count); f.label("*array_of_requests"); f.label("*outcount");
        f.label("*array_of_indices"); f.label("*array_of_statuses");
    }

    // With *outcount 2, entries 0 and 1 of array_of_indices name completed requests; it is
    // MPI_UNDEFINED when no request was active.
    int* outcount = nullptr;
    int* array_of_indices = nullptr;
    MPI_Status* array_of_statuses = nullptr;
};

}  // namespace MPO

#endif
