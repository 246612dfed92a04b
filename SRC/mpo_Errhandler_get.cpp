#include "mpo_Errhandler_get.h"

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

int MPO_Errhandler_get::checkPrerequisites() { return 0; }

int MPO_Errhandler_get::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Errhandler_get(comm, errhandler);
}

}  // namespace MPO
