#include "mpo_Recv.h"

#include "MPO_BlockingSpan.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Recv::MPO_Recv() : MPO_Blocking(-1, MPO_Datatype(), -2, -1, MPO_Comm()), buf(nullptr), status(nullptr) {}

MPO_Recv::MPO_Recv(void* buf, int count, MPO_Datatype datatype, int source, int tag, MPO_Comm comm, MPI_Status* status) : MPO_Blocking(count, datatype, source, tag, comm), buf(buf), status(status) {}

std::ostream& MPO_Recv::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*buf";
    os << ", count = " << count;
    os << ", datatype = " << datatype;
    os << ", source = " << rank;
    os << ", tag = " << tag;
    os << ", comm = " << comm;
    os << ", *status";
    return endEcho(os);
}

std::ostream& MPO_Recv::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, count);
    serial::writeHandle(os, datatype);
    serial::writeInt(os, rank);
    serial::writeInt(os, tag);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Recv::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, count) && serial::readHandle(is, datatype) && serial::readInt(is, rank) && serial::readInt(is, tag) && serial::readHandle(is, comm);
    return finishRestore(is);
}

int MPO_Recv::callNativeMPI() {
    checkPrerequisites();
    recordUsage();
    return realBlockingCall(PMPI_Recv, buf, count, datatype, rank, tag, comm, status);
}

}  // namespace MPO
