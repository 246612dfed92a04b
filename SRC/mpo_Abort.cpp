#include "mpo_Abort.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Abort::MPO_Abort() : comm(MPO_Comm(MPI_COMM_WORLD)), errorcode(-1) {}

MPO_Abort::MPO_Abort(MPO_Comm comm, int errorcode) : comm(comm), errorcode(errorcode) {}

std::ostream& MPO_Abort::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "comm = " << comm;
    os << ", errorcode = " << errorcode;
    return endEcho(os);
}

std::ostream& MPO_Abort::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, comm);
    serial::writeInt(os, errorcode);
    return os;
}

std::istream& MPO_Abort::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, comm) && serial::readInt(is, errorcode);
    return finishRestore(is);
}

int MPO_Abort::checkPrerequisites() { return 0; }

int MPO_Abort::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Abort(comm, errorcode);
}

}  // namespace MPO
