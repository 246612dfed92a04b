#include "mpo_Group_rank.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Group_rank::MPO_Group_rank() : MPO_Grouphandler(MPO_Group(), MPO_Group(), -1), rank(nullptr) {}

MPO_Group_rank::MPO_Group_rank(MPO_Group group, int* rank) : MPO_Grouphandler(group, MPO_Group(), 1), rank(rank) {}

std::ostream& MPO_Group_rank::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "group = " << group1;
    os << ", *rank";
    return endEcho(os);
}

std::ostream& MPO_Group_rank::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, group1);
    return os;
}

std::istream& MPO_Group_rank::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, group1);
    return finishRestore(is);
}

int MPO_Group_rank::callNativeMPI() {
    checkPrerequisites();
    recordUsage();
    return PMPI_Group_rank(group1, rank);
}

}  // namespace MPO
