#include "mpo_Op_free.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Op_free::MPO_Op_free() : op(nullptr) {}

MPO_Op_free::MPO_Op_free(MPI_Op* op) : op(op) {}

std::ostream& MPO_Op_free::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*op";
    return endEcho(os);
}

std::ostream& MPO_Op_free::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    return os;
}

std::istream& MPO_Op_free::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    return finishRestore(is);
}

int MPO_Op_free::checkPrerequisites() { return 0; }

int MPO_Op_free::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Op_free(op);
}

}  // namespace MPO
