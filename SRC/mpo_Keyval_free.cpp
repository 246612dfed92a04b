#include "mpo_Keyval_free.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Keyval_free::MPO_Keyval_free() : keyval(nullptr) {}

MPO_Keyval_free::MPO_Keyval_free(int* keyval) : keyval(keyval) {}

std::ostream& MPO_Keyval_free::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*keyval";
    return endEcho(os);
}

std::ostream& MPO_Keyval_free::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    return os;
}

std::istream& MPO_Keyval_free::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    return finishRestore(is);
}

int MPO_Keyval_free::checkPrerequisites() { return 0; }

// Key values are neither judged nor followed.
int MPO_Keyval_free::callNativeMPI() { return PMPI_Keyval_free(keyval); }

}  // namespace MPO
