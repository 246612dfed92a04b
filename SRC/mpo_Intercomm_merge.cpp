#include "mpo_Intercomm_merge.h"

#include "MPO_BlockingSpan.h"
#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Intercomm_merge::MPO_Intercomm_merge() : MPO_Intercommunicators(MPO_Comm()), high(0), newintracomm(nullptr) {}

MPO_Intercomm_merge::MPO_Intercomm_merge(MPO_Comm intercomm, int high, MPI_Comm* newintracomm) : MPO_Intercommunicators(intercomm), high(high), newintracomm(newintracomm) {}

std::ostream& MPO_Intercomm_merge::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "intercomm = " << comm;
    os << ", high = " << high;
    os << ", *newintracomm";
    return endEcho(os);
}

std::ostream& MPO_Intercomm_merge::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, comm);
    serial::writeInt(os, high);
    return os;
}

std::istream& MPO_Intercomm_merge::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, comm) && serial::readInt(is, high);
    return finishRestore(is);
}

int MPO_Intercomm_merge::callNativeMPI() {
    checkPrerequisites();
    checks::checkPointer(*this, newintracomm, "newintracomm", {checks::commHistory(comm, "comm")});
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return followHandles([&] { return realBlockingCall(PMPI_Intercomm_merge, comm, high, newintracomm); });
}

int MPO_Intercomm_merge::followHandles(const RealFunction& real) {
    const int result = real();
    registerCreated(result, newintracomm);
    return result;
}

}  // namespace MPO
