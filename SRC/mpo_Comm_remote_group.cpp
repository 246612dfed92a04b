#include "mpo_Comm_remote_group.h"

#include "MPO_Checks.h"
#include "MPO_Groupconstructor.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Comm_remote_group::MPO_Comm_remote_group() : MPO_Intercommunicators(MPO_Comm()), group(nullptr) {}

MPO_Comm_remote_group::MPO_Comm_remote_group(MPO_Comm comm, MPI_Group* group) : MPO_Intercommunicators(comm), group(group) {}

std::ostream& MPO_Comm_remote_group::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "comm = " << comm;
    os << ", *group";
    return endEcho(os);
}

std::ostream& MPO_Comm_remote_group::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Comm_remote_group::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, comm);
    return finishRestore(is);
}

// The remote group enters the group registry as the groups that the
// group constructors make do.
int MPO_Comm_remote_group::callNativeMPI() {
    checkPrerequisites();
    checks::checkPointer(*this, group, "group", {checks::commHistory(comm, "comm")});
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return followHandles([&] { return PMPI_Comm_remote_group(comm, group); });
}

int MPO_Comm_remote_group::followHandles(const RealFunction& real) {
    const int result = real();
    if (result == MPI_SUCCESS) MPO_Groupconstructor::enterCreated(group, getSourceLocation());
    return result;
}

}  // namespace MPO
