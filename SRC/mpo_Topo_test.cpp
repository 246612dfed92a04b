#include "mpo_Topo_test.h"

#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Topo_test::MPO_Topo_test() : status(nullptr) {}

MPO_Topo_test::MPO_Topo_test(MPO_Comm comm, int* status) : comm(comm), status(status) {}

std::ostream& MPO_Topo_test::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "comm = " << comm;
    os << ", *status";
    return endEcho(os);
}

std::ostream& MPO_Topo_test::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Topo_test::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, comm);
    return finishRestore(is);
}

int MPO_Topo_test::checkPrerequisites() { return 0; }

// Any communicator may be asked for its topology: nothing is judged.
int MPO_Topo_test::callNativeMPI() {
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return PMPI_Topo_test(comm, status);
}

}  // namespace MPO
