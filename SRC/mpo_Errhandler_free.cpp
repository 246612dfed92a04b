#include "mpo_Errhandler_free.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Errhandler_free::MPO_Errhandler_free() : errhandler(nullptr) {}

MPO_Errhandler_free::MPO_Errhandler_free(MPI_Errhandler* errhandler) : errhandler(errhandler) {}

std::ostream& MPO_Errhandler_free::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*errhandler";
    return endEcho(os);
}

std::ostream& MPO_Errhandler_free::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    return os;
}

std::istream& MPO_Errhandler_free::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    return finishRestore(is);
}

int MPO_Errhandler_free::checkPrerequisites() { return 0; }

int MPO_Errhandler_free::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Errhandler_free(errhandler);
}

}  // namespace MPO
