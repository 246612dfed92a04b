#include "mpo_Type_hvector.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Type_hvector::MPO_Type_hvector() : MPO_Typeconstructors(-1, MPO_Datatype(), -1), blocklength(-1), stride(0), newtype(nullptr) {}

MPO_Type_hvector::MPO_Type_hvector(int count, int blocklength, MPI_Aint stride, MPO_Datatype oldtype, MPI_Datatype* newtype) : MPO_Typeconstructors(count, oldtype, MPO_CALL_ID_TYPE_HVECTOR), blocklength(blocklength), stride(stride), newtype(newtype) {}

std::ostream& MPO_Type_hvector::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "count = " << count;
    os << ", blocklength = " << blocklength;
    os << ", stride = " << stride;
    os << ", oldtype = " << oldtype;
    os << ", *newtype";
    return endEcho(os);
}

std::ostream& MPO_Type_hvector::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, count);
    serial::writeInt(os, blocklength);
    serial::writeLong(os, stride);
    serial::writeHandle(os, oldtype);
    return os;
}

std::istream& MPO_Type_hvector::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, count) && serial::readInt(is, blocklength) && serial::readLong(is, stride) && serial::readHandle(is, oldtype);
    return finishRestore(is);
}

int MPO_Type_hvector::callNativeMPI() {
    checkPrerequisites();
    checkBlocklength();
    checkNewtype(newtype);
    recordOldtypeUsage();
    return followHandles([&] { return PMPI_Type_hvector(count, blocklength, stride, oldtype, newtype); });
}

int MPO_Type_hvector::followHandles(const RealFunction& real) {
    const int result = real();
    registerCreated(result, newtype, &oldtype, 1);
    return result;
}

int MPO_Type_hvector::checkBlocklength() { return checkOneBlocklength(blocklength); }

}  // namespace MPO
