#include "mpo_Unpack.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Unpack::MPO_Unpack() : inbuf(nullptr), insize(-1), position(nullptr), outbuf(nullptr), outcount(-1) {}

MPO_Unpack::MPO_Unpack(const void* inbuf, int insize, int* position, void* outbuf, int outcount, MPO_Datatype datatype, MPO_Comm comm) : inbuf(inbuf), insize(insize), position(position), outbuf(outbuf), outcount(outcount), datatype(datatype), comm(comm) {}

std::ostream& MPO_Unpack::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*inbuf";
    os << ", insize = " << insize;
    os << ", *position";
    os << ", *outbuf";
    os << ", outcount = " << outcount;
    os << ", datatype = " << datatype;
    os << ", comm = " << comm;
    return endEcho(os);
}

std::ostream& MPO_Unpack::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, insize);
    serial::writeInt(os, outcount);
    serial::writeHandle(os, datatype);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Unpack::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, insize) && serial::readInt(is, outcount) && serial::readHandle(is, datatype) && serial::readHandle(is, comm);
    return finishRestore(is);
}

int MPO_Unpack::checkPrerequisites() { return 0; }

int MPO_Unpack::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Unpack(inbuf, insize, position, outbuf, outcount, datatype, comm);
}

}  // namespace MPO
