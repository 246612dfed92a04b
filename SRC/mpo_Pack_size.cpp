#include "mpo_Pack_size.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Pack_size::MPO_Pack_size() : incount(-1), size(nullptr) {}

MPO_Pack_size::MPO_Pack_size(int incount, MPO_Datatype datatype, MPO_Comm comm, int* size) : incount(incount), datatype(datatype), comm(comm), size(size) {}

std::ostream& MPO_Pack_size::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "incount = " << incount;
    os << ", datatype = " << datatype;
    os << ", comm = " << comm;
    os << ", *size";
    return endEcho(os);
}

std::ostream& MPO_Pack_size::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, incount);
    serial::writeHandle(os, datatype);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Pack_size::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, incount) && serial::readHandle(is, datatype) && serial::readHandle(is, comm);
    return finishRestore(is);
}

int MPO_Pack_size::checkPrerequisites() { return 0; }

int MPO_Pack_size::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Pack_size(incount, datatype, comm, size);
}

}  // namespace MPO
