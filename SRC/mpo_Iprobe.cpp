#include "mpo_Iprobe.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Iprobe::MPO_Iprobe() : MPO_Probes(-1, -1, MPO_Comm()), flag(nullptr), status(nullptr) {}

MPO_Iprobe::MPO_Iprobe(int source, int tag, MPO_Comm comm, int* flag, MPI_Status* status) : MPO_Probes(source, tag, comm), flag(flag), status(status) {}

std::ostream& MPO_Iprobe::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "source = " << source;
    os << ", tag = " << tag;
    os << ", comm = " << comm;
    os << ", *flag";
    os << ", *status";
    return endEcho(os);
}

std::ostream& MPO_Iprobe::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, source);
    serial::writeInt(os, tag);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Iprobe::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, source) && serial::readInt(is, tag) && serial::readHandle(is, comm);
    return finishRestore(is);
}

int MPO_Iprobe::callNativeMPI() {
    checkPrerequisites();
    recordUsage();
    return PMPI_Iprobe(source, tag, comm, flag, status);
}

}  // namespace MPO
