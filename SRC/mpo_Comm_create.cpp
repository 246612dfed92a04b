#include "mpo_Comm_create.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Comm_create::MPO_Comm_create() : MPO_Communicatorhandler(MPO_Comm()), newcomm(nullptr) {}

MPO_Comm_create::MPO_Comm_create(MPO_Comm comm, MPO_Group group, MPI_Comm* newcomm) : MPO_Communicatorhandler(comm), group(group), newcomm(newcomm) {}

std::ostream& MPO_Comm_create::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "comm = " << comm;
    os << ", group = " << group;
    os << ", *newcomm";
    return endEcho(os);
}

std::ostream& MPO_Comm_create::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    return os;
}

std::istream& MPO_Comm_create::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    return finishRestore(is);
}

int MPO_Comm_create::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Comm_create(comm, group, newcomm);
}

}  // namespace MPO
