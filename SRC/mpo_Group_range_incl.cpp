#include "mpo_Group_range_incl.h"

#include "MPO_Checks.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Group_range_incl::MPO_Group_range_incl() : MPO_Groupconstructor(MPO_Group(), MPO_Group(), nullptr, -1), n(-1), ranges(nullptr) {}

MPO_Group_range_incl::MPO_Group_range_incl(MPO_Group group, int n, int (*ranges)[3], MPI_Group* newgroup) : MPO_Groupconstructor(group, MPO_Group(), newgroup, 1), n(n), ranges(ranges) {}

std::ostream& MPO_Group_range_incl::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "group = " << group1;
    os << ", n = " << n;
    os << ", ranges[][3]";
    os << ", *newgroup";
    return endEcho(os);
}

std::ostream& MPO_Group_range_incl::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, group1);
    serial::writeInt(os, n);
    return os;
}

std::istream& MPO_Group_range_incl::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, group1) && serial::readInt(is, n);
    return finishRestore(is);
}

int MPO_Group_range_incl::callNativeMPI() {
    checkPrerequisites();
    checkPrerequisites2();
    recordUsage();
    if (rangesRefused(n, ranges)) return checks::refuseArgument();
    return followHandles([&] { return PMPI_Group_range_incl(group1, n, ranges, newgroup); });
}

int MPO_Group_range_incl::checkPrerequisites2() {
    checkRangeArray(n, ranges);
    return 0;
}

}  // namespace MPO
