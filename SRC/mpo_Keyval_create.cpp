#include "mpo_Keyval_create.h"

#include "MPO_Checks.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Keyval_create::MPO_Keyval_create() : copy_fn(nullptr), delete_fn(nullptr), keyval(nullptr), extra_state(nullptr) {}

MPO_Keyval_create::MPO_Keyval_create(MPI_Copy_function* copy_fn, MPI_Delete_function* delete_fn, int* keyval, void* extra_state) : copy_fn(copy_fn), delete_fn(delete_fn), keyval(keyval), extra_state(extra_state) {}

std::ostream& MPO_Keyval_create::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*copy_fn";
    os << ", *delete_fn";
    os << ", *keyval";
    os << ", *extra_state";
    return endEcho(os);
}

std::ostream& MPO_Keyval_create::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    return os;
}

std::istream& MPO_Keyval_create::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    return finishRestore(is);
}

int MPO_Keyval_create::checkPrerequisites() { return checks::checkPointer(*this, keyval, "keyval", {}); }

// Key values are neither judged nor followed; only the variable that
// receives one is looked for.
int MPO_Keyval_create::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Keyval_create(copy_fn, delete_fn, keyval, extra_state);
}

}  // namespace MPO
