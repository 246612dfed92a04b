// MPI_Keyval_free.
#ifndef MPO_KEYVAL_FREE_H
#define MPO_KEYVAL_FREE_H

#include "MPO_Callobject.h"

namespace MPO {

// The pointer goes straight to PMPI_Keyval_free; checkPrerequisites just returns 0 and
// callNativeMPI does not call it.
class MPO_Keyval_free : public MPO_Call<MPO_Callobject, MPO_CALL_ID_KEYVAL_FREE> {
public:
    MPO_Keyval_free() : keyval(nullptr) {}
    MPO_Keyval_free(int* keyval) : keyval(keyval) {}

    int checkPrerequisites() override;
    int callNativeMPI() override;

protected:
    void fields(FieldVisitor& f) override { f.label("*keyval"); }

    // Read and written by MPI, which sets it to MPI_KEYVAL_INVALID.
    int* keyval;
};

}  // namespace MPO

#endif
