#include "mpo_Group_excl.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Group_excl::MPO_Group_excl() : MPO_Groupconstructor(MPO_Group(), MPO_Group(), nullptr, -1), n(-1), ranks(nullptr) {}

MPO_Group_excl::MPO_Group_excl(MPO_Group group, int n, const int* ranks, MPI_Group* newgroup) : MPO_Groupconstructor(group, MPO_Group(), newgroup, 1), n(n), ranks(ranks) {}

std::ostream& MPO_Group_excl::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "group = " << group1;
    os << ", n = " << n;
    os << ", *ranks";
    os << ", *newgroup";
    return endEcho(os);
}

std::ostream& MPO_Group_excl::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, group1);
    serial::writeInt(os, n);
    return os;
}

std::istream& MPO_Group_excl::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, group1) && serial::readInt(is, n);
    return finishRestore(is);
}

int MPO_Group_excl::callNativeMPI() {
    checkPrerequisites();
    checkPrerequisites2();
    recordUsage();
    return followHandles([&] { return PMPI_Group_excl(group1, n, ranks, newgroup); });
}

int MPO_Group_excl::checkPrerequisites2() {
    checkCountGroup(n, MSG_COUNT, MSG_NEW_GROUP_EQ_OLD_GROUP);
    checkRankArray(n, ranks);
    return 0;
}

}  // namespace MPO
