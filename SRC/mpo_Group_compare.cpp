#include "mpo_Group_compare.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Group_compare::MPO_Group_compare() : MPO_Grouphandler(MPO_Group(), MPO_Group(), -1), result(nullptr) {}

MPO_Group_compare::MPO_Group_compare(MPO_Group group1, MPO_Group group2, int* result) : MPO_Grouphandler(group1, group2, 2), result(result) {}

std::ostream& MPO_Group_compare::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "group1 = " << group1;
    os << ", group2 = " << group2;
    os << ", *result";
    return endEcho(os);
}

std::ostream& MPO_Group_compare::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, group1);
    serial::writeHandle(os, group2);
    return os;
}

std::istream& MPO_Group_compare::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, group1) && serial::readHandle(is, group2);
    return finishRestore(is);
}

int MPO_Group_compare::callNativeMPI() {
    checkPrerequisites();
    recordUsage();
    return PMPI_Group_compare(group1, group2, result);
}

}  // namespace MPO
