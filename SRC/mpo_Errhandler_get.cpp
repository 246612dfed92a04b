#include "mpo_Errhandler_get.h"

#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Errhandler_get::MPO_Errhandler_get() : errhandler(nullptr) {}

MPO_Errhandler_get::MPO_Errhandler_get(MPO_Comm comm, MPI_Errhandler* errhandler) : comm(comm), errhandler(errhandler) {}

std::ostream& MPO_Errhandler_get::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "comm = " << comm;
    os << ", *errhandler";
    return endEcho(os);
}

std::ostream& MPO_Errhandler_get::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Errhandler_get::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, comm);
    return finishRestore(is);
}

int MPO_Errhandler_get::checkPrerequisites() {
    checkComm();
    checkErrhandler();
    return 0;
}

int MPO_Errhandler_get::checkComm() { return checkCommOf(comm, true); }

// The handler is only what the real call returns; a missing variable for it
// is the one thing to judge, and it is never read.
int MPO_Errhandler_get::checkErrhandler() { return checkHandlerVariable(errhandler); }

// The returned handle is one more reference to the handler, which the
// application frees in its turn.
int MPO_Errhandler_get::callNativeMPI() {
    checkPrerequisites();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    const int result = followHandles([&] { return PMPI_Errhandler_get(comm, errhandler); });
    if (result == MPI_SUCCESS && errhandler) our_errhandler_traces->findAndAddUsage(*errhandler, getSourceLocation());
    return result;
}

// The handle handed out is one more reference to the handler.
int MPO_Errhandler_get::followHandles(const RealFunction& real) {
    const int result = real();
    if (result == MPI_SUCCESS && errhandler) addReference(*errhandler);
    return result;
}

}  // namespace MPO
