#include "mpo_Comm_test_inter.h"

#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Comm_test_inter::MPO_Comm_test_inter() : MPO_Intercommunicators(MPO_Comm()), flag(nullptr) {}

MPO_Comm_test_inter::MPO_Comm_test_inter(MPO_Comm comm, int* flag) : MPO_Intercommunicators(comm), flag(flag) {}

std::ostream& MPO_Comm_test_inter::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "comm = " << comm;
    os << ", *flag";
    return endEcho(os);
}

std::ostream& MPO_Comm_test_inter::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Comm_test_inter::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, comm);
    return finishRestore(is);
}

int MPO_Comm_test_inter::callNativeMPI() {
    checkPrerequisites();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return PMPI_Comm_test_inter(comm, flag);
}

// Any communicator may be asked whether it is an intercommunicator.
int MPO_Comm_test_inter::checkPrerequisites() {
    checkComm();
    return 0;
}

int MPO_Comm_test_inter::checkComm() {
    return checks::checkCommunicator(*this, comm, checks::kCommSpaced, {checks::commHistory(comm, "comm")});
}

}  // namespace MPO
