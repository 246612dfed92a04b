#include "mpo_Comm_dup.h"

#include "MPO_BlockingSpan.h"
#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Comm_dup::MPO_Comm_dup() : MPO_Communicatorhandler(MPO_Comm()), newcomm(nullptr) {}

MPO_Comm_dup::MPO_Comm_dup(MPO_Comm comm, MPI_Comm* newcomm) : MPO_Communicatorhandler(comm), newcomm(newcomm) {}

std::ostream& MPO_Comm_dup::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "comm = " << comm;
    os << ", *newcomm";
    return endEcho(os);
}

std::ostream& MPO_Comm_dup::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Comm_dup::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, comm);
    return finishRestore(is);
}

int MPO_Comm_dup::callNativeMPI() {
    checkPrerequisites();
    checks::checkPointer(*this, newcomm, "newcomm", {checks::commHistory(comm, "comm")});
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return followHandles([&] { return realBlockingCall(PMPI_Comm_dup, comm, newcomm); });
}

int MPO_Comm_dup::followHandles(const RealFunction& real) {
    const int result = real();
    registerCreated(result, newcomm);
    return result;
}

}  // namespace MPO
