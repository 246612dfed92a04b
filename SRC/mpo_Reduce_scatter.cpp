#include "mpo_Reduce_scatter.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Reduce_scatter::MPO_Reduce_scatter() : MPO_Collective(MPO_Comm()), sendbuf(nullptr), recvbuf(nullptr), recvcounts(nullptr) {}

MPO_Reduce_scatter::MPO_Reduce_scatter(const void* sendbuf, void* recvbuf, const int* recvcounts, MPO_Datatype datatype, MPO_Op op, MPO_Comm comm) : MPO_Collective(comm), sendbuf(sendbuf), recvbuf(recvbuf), recvcounts(recvcounts), datatype(datatype), op(op) {}

std::ostream& MPO_Reduce_scatter::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*sendbuf";
    os << ", *recvbuf";
    os << ", *recvcounts";
    os << ", datatype = " << datatype;
    os << ", op = " << op;
    os << ", comm = " << comm;
    return endEcho(os);
}

std::ostream& MPO_Reduce_scatter::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    return os;
}

std::istream& MPO_Reduce_scatter::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    return finishRestore(is);
}

int MPO_Reduce_scatter::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Reduce_scatter(sendbuf, recvbuf, recvcounts, datatype, op, comm);
}

}  // namespace MPO
