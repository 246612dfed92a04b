#include "mpo_Group_free.h"

#include "MPO_ResourceGatherer.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Group_free::MPO_Group_free() : MPO_Grouphandler(MPO_Group(), MPO_Group(), -1), group(nullptr) {}

MPO_Group_free::MPO_Group_free(MPI_Group* group) : MPO_Grouphandler(MPO_Group(), MPO_Group(), -1), group(group) {}

std::ostream& MPO_Group_free::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*group";
    return endEcho(os);
}

std::ostream& MPO_Group_free::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    return os;
}

std::istream& MPO_Group_free::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    return finishRestore(is);
}

int MPO_Group_free::callNativeMPI() {
    checkPrerequisites();
    const MPO_Group freed(group ? *group : MPI_GROUP_NULL);
    const int result = PMPI_Group_free(group);
    if (result == MPI_SUCCESS && group && static_cast<MPI_Group>(freed) != MPI_GROUP_EMPTY) {
        our_groups.erase(freed);
        our_group_traces->findAndSetFree(freed, getSourceLocation());
    }
    return result;
}

}  // namespace MPO
