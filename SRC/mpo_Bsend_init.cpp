#include "mpo_Bsend_init.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Bsend_init::MPO_Bsend_init() : MPO_Initiator(-1, MPO_Datatype(), -2, -1, MPO_Comm(), nullptr, KIND_OF_REQUEST_NULL), buf(nullptr) {}

MPO_Bsend_init::MPO_Bsend_init(const void* buf, int count, MPO_Datatype datatype, int dest, int tag, MPO_Comm comm, MPI_Request* request) : MPO_Initiator(count, datatype, dest, tag, comm, request, KIND_OF_REQUEST_PERSISTENT_INACTIVE), buf(buf) {}

std::ostream& MPO_Bsend_init::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*buf";
    os << ", count = " << count;
    os << ", datatype = " << datatype;
    os << ", dest = " << rank;
    os << ", tag = " << tag;
    os << ", comm = " << comm;
    os << ", *request";
    return endEcho(os);
}

std::ostream& MPO_Bsend_init::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, count);
    serial::writeHandle(os, datatype);
    serial::writeInt(os, rank);
    serial::writeInt(os, tag);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Bsend_init::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, count) && serial::readHandle(is, datatype) && serial::readInt(is, rank) && serial::readInt(is, tag) && serial::readHandle(is, comm);
    return finishRestore(is);
}

int MPO_Bsend_init::callNativeMPI() {
    checkPrerequisites(MPO_CALL_ID_BSEND_INIT);
    recordUsage(Usage::DatatypeFirst);
    return enterRequest(PMPI_Bsend_init(buf, count, datatype, rank, tag, comm, request));
}

}  // namespace MPO
