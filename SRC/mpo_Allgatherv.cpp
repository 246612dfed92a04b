#include "mpo_Allgatherv.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Allgatherv::MPO_Allgatherv() : MPO_Collective(MPO_Comm()), sendbuf(nullptr), sendcount(-1), recvbuf(nullptr), recvcounts(nullptr), displs(nullptr) {}

MPO_Allgatherv::MPO_Allgatherv(const void* sendbuf, int sendcount, MPO_Datatype sendtype, void* recvbuf, const int* recvcounts, const int* displs, MPO_Datatype recvtype, MPO_Comm comm) : MPO_Collective(comm), sendbuf(sendbuf), sendcount(sendcount), sendtype(sendtype), recvbuf(recvbuf), recvcounts(recvcounts), displs(displs), recvtype(recvtype) {}

std::ostream& MPO_Allgatherv::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*sendbuf";
    os << ", sendcount = " << sendcount;
    os << ", sendtype = " << sendtype;
    os << ", *recvbuf";
    os << ", *recvcounts";
    os << ", *displs";
    os << ", recvtype = " << recvtype;
    os << ", comm = " << comm;
    return endEcho(os);
}

std::ostream& MPO_Allgatherv::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, sendcount);
    return os;
}

std::istream& MPO_Allgatherv::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, sendcount);
    return finishRestore(is);
}

int MPO_Allgatherv::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Allgatherv(sendbuf, sendcount, sendtype, recvbuf, recvcounts, displs, recvtype, comm);
}

}  // namespace MPO
