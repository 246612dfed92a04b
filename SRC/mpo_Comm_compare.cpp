#include "mpo_Comm_compare.h"

#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Comm_compare::MPO_Comm_compare() : MPO_Communicatorhandler(MPO_Comm()), result(nullptr) {}

MPO_Comm_compare::MPO_Comm_compare(MPO_Comm comm1, MPO_Comm comm2, int* result) : MPO_Communicatorhandler(comm1), comm2(comm2), result(result) {}

std::ostream& MPO_Comm_compare::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "comm1 = " << comm;
    os << ", comm2 = " << comm2;
    os << ", *result";
    return endEcho(os);
}

std::ostream& MPO_Comm_compare::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, comm);
    serial::writeHandle(os, comm2);
    return os;
}

std::istream& MPO_Comm_compare::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, comm) && serial::readHandle(is, comm2);
    return finishRestore(is);
}

int MPO_Comm_compare::callNativeMPI() {
    checkPrerequisites();
    checkCommSecond();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    our_comm_traces->findAndAddUsage(comm2, getSourceLocation());
    return PMPI_Comm_compare(comm, comm2, result);
}

int MPO_Comm_compare::checkCommSecond() {
    return checks::checkCommunicator(*this, comm2, checks::kCommSpaced,
                                     {checks::commHistory(comm, "comm"), checks::commHistory(comm2, "comm2")});
}

}  // namespace MPO
