#include "mpo_Scatterv.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Scatterv::MPO_Scatterv() : MPO_Collective(MPO_Comm()), sendbuf(nullptr), sendcounts(nullptr), displs(nullptr), recvbuf(nullptr), recvcount(-1), root(-2) {}

MPO_Scatterv::MPO_Scatterv(const void* sendbuf, const int* sendcounts, const int* displs, MPO_Datatype sendtype, void* recvbuf, int recvcount, MPO_Datatype recvtype, int root, MPO_Comm comm) : MPO_Collective(comm), sendbuf(sendbuf), sendcounts(sendcounts), displs(displs), sendtype(sendtype), recvbuf(recvbuf), recvcount(recvcount), recvtype(recvtype), root(root) {}

std::ostream& MPO_Scatterv::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*sendbuf";
    os << ", *sendcounts";
    os << ", *displs";
    os << ", sendtype = " << sendtype;
    os << ", *recvbuf";
    os << ", recvcount = " << recvcount;
    os << ", recvtype = " << recvtype;
    os << ", root = " << root;
    os << ", comm = " << comm;
    return endEcho(os);
}

std::ostream& MPO_Scatterv::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, recvcount);
    serial::writeInt(os, root);
    return os;
}

std::istream& MPO_Scatterv::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, recvcount) && serial::readInt(is, root);
    return finishRestore(is);
}

int MPO_Scatterv::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Scatterv(sendbuf, sendcounts, displs, sendtype, recvbuf, recvcount, recvtype, root, comm);
}

}  // namespace MPO
