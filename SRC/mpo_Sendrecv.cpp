#include "mpo_Sendrecv.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Sendrecv::MPO_Sendrecv() : MPO_Sendrecvs(-1, MPO_Datatype(), -2, -1, -2, -1, MPO_Comm()), sendbuf(nullptr), recvbuf(nullptr), recvcount(-1), status(nullptr) {}

MPO_Sendrecv::MPO_Sendrecv(const void* sendbuf, int sendcount, MPO_Datatype sendtype, int dest, int sendtag, void* recvbuf, int recvcount, MPO_Datatype recvtype, int source, int recvtag, MPO_Comm comm, MPI_Status* status) : MPO_Sendrecvs(sendcount, sendtype, dest, sendtag, source, recvtag, comm), sendbuf(sendbuf), recvbuf(recvbuf), recvcount(recvcount), recvtype(recvtype), status(status) {}

std::ostream& MPO_Sendrecv::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*sendbuf";
    os << ", sendcount = " << sendcount;
    os << ", sendtype = " << sendtype;
    os << ", dest = " << dest;
    os << ", sendtag = " << sendtag;
    os << ", *recvbuf";
    os << ", recvcount = " << recvcount;
    os << ", recvtype = " << recvtype;
    os << ", source = " << source;
    os << ", recvtag = " << recvtag;
    os << ", comm = " << comm;
    os << ", *status";
    return endEcho(os);
}

std::ostream& MPO_Sendrecv::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, sendcount);
    serial::writeInt(os, dest);
    serial::writeInt(os, sendtag);
    serial::writeInt(os, recvcount);
    serial::writeInt(os, source);
    serial::writeInt(os, recvtag);
    return os;
}

std::istream& MPO_Sendrecv::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, sendcount) && serial::readInt(is, dest) && serial::readInt(is, sendtag) && serial::readInt(is, recvcount) && serial::readInt(is, source) && serial::readInt(is, recvtag);
    return finishRestore(is);
}

int MPO_Sendrecv::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Sendrecv(sendbuf, sendcount, sendtype, dest, sendtag, recvbuf, recvcount, recvtype, source, recvtag, comm, status);
}

}  // namespace MPO
