#include "mpo_Group_intersection.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Group_intersection::MPO_Group_intersection() : MPO_Groupconstructor(MPO_Group(), MPO_Group(), nullptr, -1) {}

MPO_Group_intersection::MPO_Group_intersection(MPO_Group group1, MPO_Group group2, MPI_Group* newgroup) : MPO_Groupconstructor(group1, group2, newgroup, 2) {}

std::ostream& MPO_Group_intersection::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "group1 = " << group1;
    os << ", group2 = " << group2;
    os << ", *newgroup";
    return endEcho(os);
}

std::ostream& MPO_Group_intersection::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, group1);
    serial::writeHandle(os, group2);
    return os;
}

std::istream& MPO_Group_intersection::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, group1) && serial::readHandle(is, group2);
    return finishRestore(is);
}

int MPO_Group_intersection::callNativeMPI() {
    checkPrerequisites();
    recordUsage();
    return followHandles([&] { return PMPI_Group_intersection(group1, group2, newgroup); });
}

}  // namespace MPO
