#include "mpo_Scatter.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Scatter::MPO_Scatter() : MPO_Collective(MPO_Comm()), sendbuf(nullptr), sendcount(-1), recvbuf(nullptr), recvcount(-1), root(-2) {}

MPO_Scatter::MPO_Scatter(const void* sendbuf, int sendcount, MPO_Datatype sendtype, void* recvbuf, int recvcount, MPO_Datatype recvtype, int root, MPO_Comm comm) : MPO_Collective(comm), sendbuf(sendbuf), sendcount(sendcount), sendtype(sendtype), recvbuf(recvbuf), recvcount(recvcount), recvtype(recvtype), root(root) {}

std::ostream& MPO_Scatter::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*sendbuf";
    os << ", sendcount = " << sendcount;
    os << ", sendtype = " << sendtype;
    os << ", *recvbuf";
    os << ", recvcount = " << recvcount;
    os << ", recvtype = " << recvtype;
    os << ", root = " << root;
    os << ", comm = " << comm;
    return endEcho(os);
}

std::ostream& MPO_Scatter::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, sendcount);
    serial::writeInt(os, recvcount);
    serial::writeInt(os, root);
    return os;
}

std::istream& MPO_Scatter::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, sendcount) && serial::readInt(is, recvcount) && serial::readInt(is, root);
    return finishRestore(is);
}

int MPO_Scatter::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Scatter(sendbuf, sendcount, sendtype, recvbuf, recvcount, recvtype, root, comm);
}

}  // namespace MPO
