#include "mpo_Group_translate_ranks.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Group_translate_ranks::MPO_Group_translate_ranks() : MPO_Grouphandler(MPO_Group(), MPO_Group(), -1), n(-1), ranks1(nullptr), ranks2(nullptr) {}

MPO_Group_translate_ranks::MPO_Group_translate_ranks(MPO_Group group1, int n, const int* ranks1, MPO_Group group2, int* ranks2) : MPO_Grouphandler(group1, group2, 2), n(n), ranks1(ranks1), ranks2(ranks2) {}

std::ostream& MPO_Group_translate_ranks::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "group1 = " << group1;
    os << ", n = " << n;
    os << ", *ranks1";
    os << ", group2 = " << group2;
    os << ", *ranks2";
    return endEcho(os);
}

std::ostream& MPO_Group_translate_ranks::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, group1);
    serial::writeInt(os, n);
    serial::writeHandle(os, group2);
    return os;
}

std::istream& MPO_Group_translate_ranks::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, group1) && serial::readInt(is, n) && serial::readHandle(is, group2);
    return finishRestore(is);
}

int MPO_Group_translate_ranks::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Group_translate_ranks(group1, n, ranks1, group2, ranks2);
}

}  // namespace MPO
