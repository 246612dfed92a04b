#include "mpo_Barrier.h"

#include "MPO_BlockingSpan.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Barrier::MPO_Barrier() : MPO_Collective(MPO_Comm()) {}

MPO_Barrier::MPO_Barrier(MPO_Comm comm) : MPO_Collective(comm) {}

std::ostream& MPO_Barrier::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "comm = " << comm;
    return endEcho(os);
}

std::ostream& MPO_Barrier::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Barrier::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, comm);
    return finishRestore(is);
}

int MPO_Barrier::callNativeMPI() {
    checkPrerequisites();
    MPO_Space::our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return realBlockingCall(PMPI_Barrier, comm);
}

}  // namespace MPO
