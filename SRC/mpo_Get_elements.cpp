#include "mpo_Get_elements.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

std::ostream& MPO_Get_elements::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*status";
    os << ", datatype = " << datatype;
    os << ", *count";
    return endEcho(os);
}

std::ostream& MPO_Get_elements::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, datatype);
    return os;
}

std::istream& MPO_Get_elements::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, datatype);
    return finishRestore(is);
}

}  // namespace MPO
