#include "mpo_Type_contiguous.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Type_contiguous::MPO_Type_contiguous() : MPO_Typeconstructors(-1, MPO_Datatype(), -1), newtype(nullptr) {}

MPO_Type_contiguous::MPO_Type_contiguous(int count, MPO_Datatype oldtype, MPI_Datatype* newtype) : MPO_Typeconstructors(count, oldtype, MPO_CALL_ID_TYPE_CONTIGUOUS), newtype(newtype) {}

std::ostream& MPO_Type_contiguous::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "count = " << count;
    os << ", oldtype = " << oldtype;
    os << ", *newtype";
    return endEcho(os);
}

std::ostream& MPO_Type_contiguous::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, count);
    serial::writeHandle(os, oldtype);
    return os;
}

std::istream& MPO_Type_contiguous::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, count) && serial::readHandle(is, oldtype);
    return finishRestore(is);
}

int MPO_Type_contiguous::callNativeMPI() {
    checkPrerequisites();
    checkNewtype(newtype);
    recordOldtypeUsage();
    return followHandles([&] { return PMPI_Type_contiguous(count, oldtype, newtype); });
}

int MPO_Type_contiguous::followHandles(const RealFunction& real) {
    const int result = real();
    registerCreated(result, newtype, &oldtype, 1);
    return result;
}

}  // namespace MPO
