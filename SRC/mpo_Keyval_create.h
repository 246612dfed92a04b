// MPI_Keyval_create.
#ifndef MPO_KEYVAL_CREATE_H
#define MPO_KEYVAL_CREATE_H

#include "MPO_Callobject.h"

namespace MPO {

// Derives from MPO_Callobject directly, as no communicator or datatype takes part; the one
// argument checked is the pointer that receives the key.
class MPO_Keyval_create : public MPO_Call<MPO_Callobject, MPO_CALL_ID_KEYVAL_CREATE> {
public:
    MPO_Keyval_create() : copy_fn(nullptr), delete_fn(nullptr), keyval(nullptr), extra_state(nullptr) {}
    MPO_Keyval_create(MPI_Copy_function* copy_fn, MPI_Delete_function* delete_fn, int* keyval, void* extra_state)
        : copy_fn(copy_fn), delete_fn(delete_fn), keyval(keyval), extra_state(extra_state) {}

    int checkPrerequisites() override;
    int callNativeMPI() override;

protected:
    // All four arguments are pointers, so they are named by labels and no value is passed.
    void fields(FieldVisitor& f) override {
        f.label("*copy_fn"); f.label("*delete_fn"); f.label("*keyval"); f.label("*extra_state");
    }

    MPI_Copy_function* copy_fn;
    MPI_Delete_function* delete_fn;
    int* keyval;
    // Handed to PMPI_Keyval_create untouched.
    void* extra_state;
};

}  // namespace MPO

#endif
