#include "mpo_Group_size.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Group_size::MPO_Group_size() : MPO_Grouphandler(MPO_Group(), MPO_Group(), -1), size(nullptr) {}

MPO_Group_size::MPO_Group_size(MPO_Group group, int* size) : MPO_Grouphandler(group, MPO_Group(), 1), size(size) {}

std::ostream& MPO_Group_size::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "group = " << group1;
    os << ", *size";
    return endEcho(os);
}

std::ostream& MPO_Group_size::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, group1);
    return os;
}

std::istream& MPO_Group_size::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, group1);
    return finishRestore(is);
}

int MPO_Group_size::callNativeMPI() {
    checkPrerequisites();
    recordUsage();
    return PMPI_Group_size(group1, size);
}

}  // namespace MPO
