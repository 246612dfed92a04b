#include "mpo_Comm_group.h"

#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Comm_group::MPO_Comm_group() : MPO_Groupconstructor(MPO_Group(), MPO_Group(), nullptr, 0) {}

MPO_Comm_group::MPO_Comm_group(MPO_Comm comm, MPI_Group* group) : MPO_Groupconstructor(MPO_Group(), MPO_Group(), group, 0), comm(comm) {}

std::ostream& MPO_Comm_group::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "comm = " << comm;
    os << ", *group";
    return endEcho(os);
}

std::ostream& MPO_Comm_group::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Comm_group::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, comm);
    return finishRestore(is);
}

int MPO_Comm_group::checkPrerequisites() {
    checkComm();
    checks::checkPointer(*this, newgroup, "group", {checks::commHistory(comm, "comm")});
    return 0;
}

int MPO_Comm_group::checkComm() {
    return checks::checkCommunicator(*this, comm, checks::kCommSpaced, {checks::commHistory(comm, "comm")});
}

int MPO_Comm_group::callNativeMPI() {
    checkPrerequisites();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return followHandles([&] { return PMPI_Comm_group(comm, newgroup); });
}

}  // namespace MPO
