#include "mpo_Comm_free.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Comm_free::MPO_Comm_free() : MPO_Communicatorhandler(MPO_Comm()), comm(nullptr) {}

MPO_Comm_free::MPO_Comm_free(MPI_Comm* comm) : MPO_Communicatorhandler(MPO_Comm()), comm(comm) {}

std::ostream& MPO_Comm_free::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*comm";
    return endEcho(os);
}

std::ostream& MPO_Comm_free::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    return os;
}

std::istream& MPO_Comm_free::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    return finishRestore(is);
}

int MPO_Comm_free::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Comm_free(comm);
}

}  // namespace MPO
