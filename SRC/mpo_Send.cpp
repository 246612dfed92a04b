#include "mpo_Send.h"

#include "MPO_BlockingSpan.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Send::MPO_Send() : MPO_Blocking(-1, MPO_Datatype(), -2, -1, MPO_Comm()), buf(nullptr) {}

MPO_Send::MPO_Send(const void* buf, int count, MPO_Datatype datatype, int dest, int tag, MPO_Comm comm) : MPO_Blocking(count, datatype, dest, tag, comm), buf(buf) {}

std::ostream& MPO_Send::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*buf";
    os << ", count = " << count;
    os << ", datatype = " << datatype;
    os << ", dest = " << rank;
    os << ", tag = " << tag;
    os << ", comm = " << comm;
    return endEcho(os);
}

std::ostream& MPO_Send::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, count);
    serial::writeHandle(os, datatype);
    serial::writeInt(os, rank);
    serial::writeInt(os, tag);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Send::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, count) && serial::readHandle(is, datatype) && serial::readInt(is, rank) && serial::readInt(is, tag) && serial::readHandle(is, comm);
    return finishRestore(is);
}

int MPO_Send::callNativeMPI() {
    checkPrerequisites();
    recordUsage();
    return realBlockingCall(PMPI_Send, buf, count, datatype, rank, tag, comm);
}

}  // namespace MPO
