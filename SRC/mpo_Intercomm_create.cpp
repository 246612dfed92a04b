#include "mpo_Intercomm_create.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Intercomm_create::MPO_Intercomm_create() : MPO_Intercommunicators(MPO_Comm()), local_leader(-2), remote_leader(-2), tag(-1), newintercomm(nullptr) {}

MPO_Intercomm_create::MPO_Intercomm_create(MPO_Comm local_comm, int local_leader, MPO_Comm peer_comm, int remote_leader, int tag, MPI_Comm* newintercomm) : MPO_Intercommunicators(MPO_Comm()), local_comm(local_comm), local_leader(local_leader), peer_comm(peer_comm), remote_leader(remote_leader), tag(tag), newintercomm(newintercomm) {}

std::ostream& MPO_Intercomm_create::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "local_comm = " << local_comm;
    os << ", local_leader = " << local_leader;
    os << ", peer_comm = " << peer_comm;
    os << ", remote_leader = " << remote_leader;
    os << ", tag = " << tag;
    os << ", *newintercomm";
    return endEcho(os);
}

std::ostream& MPO_Intercomm_create::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, local_comm);
    serial::writeInt(os, local_leader);
    serial::writeHandle(os, peer_comm);
    serial::writeInt(os, remote_leader);
    serial::writeInt(os, tag);
    return os;
}

std::istream& MPO_Intercomm_create::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, local_comm) && serial::readInt(is, local_leader) && serial::readHandle(is, peer_comm) && serial::readInt(is, remote_leader) && serial::readInt(is, tag);
    return finishRestore(is);
}

int MPO_Intercomm_create::callNativeMPI() {
    checkPrerequisites();
    const int result = PMPI_Intercomm_create(local_comm, local_leader, peer_comm, remote_leader, tag, newintercomm);
    registerCreated(result, newintercomm);
    return result;
}

}  // namespace MPO
