#include "mpo_Comm_remote_size.h"

#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Comm_remote_size::MPO_Comm_remote_size() : MPO_Intercommunicators(MPO_Comm()), size(nullptr) {}

MPO_Comm_remote_size::MPO_Comm_remote_size(MPO_Comm comm, int* size) : MPO_Intercommunicators(comm), size(size) {}

std::ostream& MPO_Comm_remote_size::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "comm = " << comm;
    os << ", *size";
    return endEcho(os);
}

std::ostream& MPO_Comm_remote_size::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Comm_remote_size::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, comm);
    return finishRestore(is);
}

int MPO_Comm_remote_size::callNativeMPI() {
    checkPrerequisites();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return PMPI_Comm_remote_size(comm, size);
}

}  // namespace MPO
