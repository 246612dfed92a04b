#include "mpo_Comm_rank.h"

#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Comm_rank::MPO_Comm_rank() : MPO_Communicatorhandler(MPO_Comm()), rank(nullptr) {}

MPO_Comm_rank::MPO_Comm_rank(MPO_Comm comm, int* rank) : MPO_Communicatorhandler(comm), rank(rank) {}

std::ostream& MPO_Comm_rank::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "comm = " << comm;
    os << ", *rank";
    return endEcho(os);
}

std::ostream& MPO_Comm_rank::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Comm_rank::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, comm);
    return finishRestore(is);
}

int MPO_Comm_rank::callNativeMPI() {
    checkPrerequisites();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return PMPI_Comm_rank(comm, rank);
}

}  // namespace MPO
