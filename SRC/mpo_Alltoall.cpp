#include "mpo_Alltoall.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Alltoall::MPO_Alltoall() : MPO_Collective(MPO_Comm()), sendbuf(nullptr), sendcount(-1), recvbuf(nullptr), recvcount(-1) {}

MPO_Alltoall::MPO_Alltoall(const void* sendbuf, int sendcount, MPO_Datatype sendtype, void* recvbuf, int recvcount, MPO_Datatype recvtype, MPO_Comm comm) : MPO_Collective(comm), sendbuf(sendbuf), sendcount(sendcount), sendtype(sendtype), recvbuf(recvbuf), recvcount(recvcount), recvtype(recvtype) {}

std::ostream& MPO_Alltoall::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*sendbuf";
    os << ", sendcount = " << sendcount;
    os << ", sendtype = " << sendtype;
    os << ", *recvbuf";
    os << ", recvcount = " << recvcount;
    os << ", recvtype = " << recvtype;
    os << ", comm = " << comm;
    return endEcho(os);
}

std::ostream& MPO_Alltoall::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, sendcount);
    serial::writeInt(os, recvcount);
    return os;
}

std::istream& MPO_Alltoall::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, sendcount) && serial::readInt(is, recvcount);
    return finishRestore(is);
}

int MPO_Alltoall::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Alltoall(sendbuf, sendcount, sendtype, recvbuf, recvcount, recvtype, comm);
}

}  // namespace MPO
