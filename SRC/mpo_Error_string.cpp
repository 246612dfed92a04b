#include "mpo_Error_string.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Error_string::MPO_Error_string() : errorcode(54), string(nullptr), resultlen(nullptr) {}

MPO_Error_string::MPO_Error_string(int errorcode, char* string, int* resultlen) : errorcode(errorcode), string(string), resultlen(resultlen) {}

std::ostream& MPO_Error_string::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "errcode = " << errorcode;
    os << ", *string";
    os << ", *resultlen";
    return endEcho(os);
}

std::ostream& MPO_Error_string::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, errorcode);
    return os;
}

std::istream& MPO_Error_string::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, errorcode);
    return finishRestore(is);
}

int MPO_Error_string::checkPrerequisites() { return checkErrorcode(); }

int MPO_Error_string::checkErrorcode() { return checkErrorcodeOf(errorcode); }

int MPO_Error_string::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Error_string(errorcode, string, resultlen);
}

}  // namespace MPO
