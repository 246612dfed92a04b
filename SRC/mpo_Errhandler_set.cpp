#include "mpo_Errhandler_set.h"

#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo-world.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Errhandler_set::MPO_Errhandler_set() : errhandler(MPI_ERRHANDLER_NULL) {}

MPO_Errhandler_set::MPO_Errhandler_set(MPO_Comm comm, MPI_Errhandler errhandler) : comm(comm), errhandler(errhandler) {}

std::ostream& MPO_Errhandler_set::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "comm = " << comm;
    os << ", errhandler = " << static_cast<const void*>(errhandler);
    return endEcho(os);
}

std::ostream& MPO_Errhandler_set::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Errhandler_set::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, comm);
    return finishRestore(is);
}

int MPO_Errhandler_set::checkPrerequisites() {
    checkComm();
    checkErrhandler();
    return 0;
}

int MPO_Errhandler_set::checkComm() { return checkCommOf(comm, false); }

int MPO_Errhandler_set::checkErrhandler() {
    return our_errhandlers.count(errhandler) ? 0 : reportErrhandlerNotValid(nullptr);
}

// The communicator takes a reference to the new handler and gives up the
// one it held to the handler it had.
int MPO_Errhandler_set::callNativeMPI() {
    checkPrerequisites();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    our_errhandler_traces->findAndAddUsage(errhandler, getSourceLocation());
    // On MPI_COMM_WORLD the handler reaches the real world as well.
    return followHandles([&] { return setErrhandler(PMPI_Errhandler_set, comm, errhandler); });
}

int MPO_Errhandler_set::followHandles(const RealFunction& real) {
    const MPI_Errhandler replaced = countedHandlerOf(comm);
    const int result = real();
    if (result == MPI_SUCCESS) countSet(errhandler, replaced);
    return result;
}

}  // namespace MPO
