#include "mpo_Type_vector.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Type_vector::MPO_Type_vector() : MPO_Typeconstructors(-1, MPO_Datatype(), -1), blocklength(-1), stride(-1), newtype(nullptr) {}

MPO_Type_vector::MPO_Type_vector(int count, int blocklength, int stride, MPO_Datatype oldtype, MPI_Datatype* newtype) : MPO_Typeconstructors(count, oldtype, MPO_CALL_ID_TYPE_VECTOR), blocklength(blocklength), stride(stride), newtype(newtype) {}

std::ostream& MPO_Type_vector::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "count = " << count;
    os << ", blocklength = " << blocklength;
    os << ", stride = " << stride;
    os << ", oldtype = " << oldtype;
    os << ", *newtype";
    return endEcho(os);
}

std::ostream& MPO_Type_vector::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, count);
    serial::writeInt(os, blocklength);
    serial::writeInt(os, stride);
    serial::writeHandle(os, oldtype);
    return os;
}

std::istream& MPO_Type_vector::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, count) && serial::readInt(is, blocklength) && serial::readInt(is, stride) && serial::readHandle(is, oldtype);
    return finishRestore(is);
}

int MPO_Type_vector::callNativeMPI() {
    checkPrerequisites();
    checkBlocklength();
    checkNewtype(newtype);
    recordOldtypeUsage();
    return followHandles([&] { return PMPI_Type_vector(count, blocklength, stride, oldtype, newtype); });
}

int MPO_Type_vector::followHandles(const RealFunction& real) {
    const int result = real();
    registerCreated(result, newtype, &oldtype, 1);
    return result;
}

int MPO_Type_vector::checkBlocklength() { return checkOneBlocklength(blocklength); }

}  // namespace MPO
