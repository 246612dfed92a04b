#include "mpo_Probe.h"

#include "MPO_BlockingSpan.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Probe::MPO_Probe() : MPO_Probes(-1, -1, MPO_Comm()), status(nullptr) {}

MPO_Probe::MPO_Probe(int source, int tag, MPO_Comm comm, MPI_Status* status) : MPO_Probes(source, tag, comm), status(status) {}

std::ostream& MPO_Probe::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "source = " << source;
    os << ", tag = " << tag;
    os << ", comm = " << comm;
    os << ", *status";
    return endEcho(os);
}

std::ostream& MPO_Probe::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, source);
    serial::writeInt(os, tag);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Probe::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, source) && serial::readInt(is, tag) && serial::readHandle(is, comm);
    return finishRestore(is);
}

int MPO_Probe::callNativeMPI() {
    checkPrerequisites();
    recordUsage();
    return realBlockingCall(PMPI_Probe, source, tag, comm, status);
}

}  // namespace MPO
