// MPI_Testsome: MPI_Waitsome's test twin; its outcount is the family's flag
// (1 or more whenever a request completed).
#ifndef MPO_TESTSOME_H
#define MPO_TESTSOME_H

#include "MPO_Tests.h"

namespace MPO {

class MPO_Testsome : public MPO_Call<MPO_Tests, MPO_CALL_ID_TESTSOME> {
public:
    MPO_Testsome() : MPO_Call(0, nullptr, nullptr) {}
    MPO_Testsome(int incount, MPI_Request* array_of_requests, int* outcount, int* array_of_indices,
                 MPI_Status* array_of_statuses)
        : MPO_Call(incount, array_of_requests, outcount), array_of_indices(array_of_indices),
          array_of_statuses(array_of_statuses) {}
    int callNativeMPI() override;

protected:
    // The echo's "indeces" is the log's own spelling.
    void fields(FieldVisitor& f) override {
        f.wire("incount", count); f.label("*array_of_requests"); f.label("*outcount");
        f.label("*array_of_indeces"); f.label("*array_of_statuses");
    }

    int* array_of_indices = nullptr;
    MPI_Status* array_of_statuses = nullptr;
};

}  // namespace MPO

#endif
