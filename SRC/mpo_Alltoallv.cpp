#include "mpo_Alltoallv.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Alltoallv::MPO_Alltoallv() : MPO_Collective(MPO_Comm()), sendbuf(nullptr), sendcounts(nullptr), sdispls(nullptr), recvbuf(nullptr), recvcounts(nullptr), rdispls(nullptr) {}

MPO_Alltoallv::MPO_Alltoallv(const void* sendbuf, const int* sendcounts, const int* sdispls, MPO_Datatype sendtype, void* recvbuf, const int* recvcounts, const int* rdispls, MPO_Datatype recvtype, MPO_Comm comm) : MPO_Collective(comm), sendbuf(sendbuf), sendcounts(sendcounts), sdispls(sdispls), sendtype(sendtype), recvbuf(recvbuf), recvcounts(recvcounts), rdispls(rdispls), recvtype(recvtype) {}

std::ostream& MPO_Alltoallv::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*sendbuf";
    os << ", *sendcounts";
    os << ", *sdispls";
    os << ", sendtype = " << sendtype;
    os << ", *recvbuf";
    os << ", *recvcounts";
    os << ", *rdispls";
    os << ", recvtype = " << recvtype;
    os << ", comm = " << comm;
    return endEcho(os);
}

std::ostream& MPO_Alltoallv::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    return os;
}

std::istream& MPO_Alltoallv::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    return finishRestore(is);
}

int MPO_Alltoallv::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Alltoallv(sendbuf, sendcounts, sdispls, sendtype, recvbuf, recvcounts, rdispls, recvtype, comm);
}

}  // namespace MPO
