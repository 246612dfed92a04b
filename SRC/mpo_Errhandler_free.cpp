#include "mpo_Errhandler_free.h"

#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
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

int MPO_Errhandler_free::checkPrerequisites() { return checkAndEraseErrhandler(); }

// The handle drops the reference it stands for; a handler that a
// communicator still holds stays valid.  A missing variable is never read.
int MPO_Errhandler_free::checkAndEraseErrhandler() {
    if (!errhandler) return checkHandlerVariable(errhandler);
    const MPI_Errhandler freed = *errhandler;
    auto entry = our_errhandlers.find(freed);
    if (entry == our_errhandlers.end()) return reportErrhandlerNotValid(&freed);
    if (!isPredefined(freed)) entry->second.freed = 1;
    dropReference(freed);
    return 0;
}

int MPO_Errhandler_free::callNativeMPI() {
    checkPrerequisites();
    if (errhandler) our_errhandler_traces->findAndSetFree(*errhandler, getSourceLocation());
    return PMPI_Errhandler_free(errhandler);
}

}  // namespace MPO
