#include "mpo_Gatherv.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Gatherv::MPO_Gatherv() : MPO_Collective(MPO_Comm()), sendbuf(nullptr), sendcount(-1), recvbuf(nullptr), recvcounts(nullptr), displs(nullptr), root(-2) {}

MPO_Gatherv::MPO_Gatherv(const void* sendbuf, int sendcount, MPO_Datatype sendtype, void* recvbuf, const int* recvcounts, const int* displs, MPO_Datatype recvtype, int root, MPO_Comm comm) : MPO_Collective(comm), sendbuf(sendbuf), sendcount(sendcount), sendtype(sendtype), recvbuf(recvbuf), recvcounts(recvcounts), displs(displs), recvtype(recvtype), root(root) {}

std::ostream& MPO_Gatherv::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*sendbuf";
    os << ", sendcount = " << sendcount;
    os << ", sendtype = " << sendtype;
    os << ", *recvbuf";
    os << ", *recvcounts";
    os << ", *displs";
    os << ", recvtype = " << recvtype;
    os << ", root = " << root;
    os << ", comm = " << comm;
    return endEcho(os);
}

std::ostream& MPO_Gatherv::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, sendcount);
    serial::writeInt(os, root);
    return os;
}

std::istream& MPO_Gatherv::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, sendcount) && serial::readInt(is, root);
    return finishRestore(is);
}

int MPO_Gatherv::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Gatherv(sendbuf, sendcount, sendtype, recvbuf, recvcounts, displs, recvtype, root, comm);
}

}  // namespace MPO
