#include "mpo_Error_class.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Error_class::MPO_Error_class() : errorcode(54), errorclass(nullptr) {}

MPO_Error_class::MPO_Error_class(int errorcode, int* errorclass) : errorcode(errorcode), errorclass(errorclass) {}

std::ostream& MPO_Error_class::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "errorcode = " << errorcode;
    os << ", *errorclass";
    return endEcho(os);
}

std::ostream& MPO_Error_class::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, errorcode);
    return os;
}

std::istream& MPO_Error_class::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, errorcode);
    return finishRestore(is);
}

int MPO_Error_class::checkPrerequisites() { return checkErrorcode(); }

int MPO_Error_class::checkErrorcode() { return checkErrorcodeOf(errorcode); }

int MPO_Error_class::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Error_class(errorcode, errorclass);
}

}  // namespace MPO
