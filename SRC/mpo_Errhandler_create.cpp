#include "mpo_Errhandler_create.h"

#include "MPO_ResourceGatherer.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Errhandler_create::MPO_Errhandler_create() : function(nullptr), errhandler(nullptr) {}

MPO_Errhandler_create::MPO_Errhandler_create(MPI_Handler_function* function, MPI_Errhandler* errhandler) : function(function), errhandler(errhandler) {}

std::ostream& MPO_Errhandler_create::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*function";
    os << ", *errhandler";
    return endEcho(os);
}

std::ostream& MPO_Errhandler_create::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    return os;
}

std::istream& MPO_Errhandler_create::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    return finishRestore(is);
}

// Only a missing handler variable is judged: the library fills it.
int MPO_Errhandler_create::checkPrerequisites() { return checkHandlerVariable(errhandler); }

int MPO_Errhandler_create::callNativeMPI() {
    checkPrerequisites();
    return followHandles([&] { return PMPI_Errhandler_create(function, errhandler); });
}

int MPO_Errhandler_create::followHandles(const RealFunction& real) {
    const int result = real();
    if (result == MPI_SUCCESS) enterCreated(errhandler, getSourceLocation());
    return result;
}

}  // namespace MPO
