#include "mpo_Cart_map.h"

#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Cart_map::MPO_Cart_map() : MPO_Cartesian(MPO_Comm()), ndims(-1), dims(nullptr), periods(nullptr), newrank(nullptr) {}

MPO_Cart_map::MPO_Cart_map(MPO_Comm comm, int ndims, const int* dims, const int* periods, int* newrank) : MPO_Cartesian(comm), ndims(ndims), dims(dims), periods(periods), newrank(newrank) {}

std::ostream& MPO_Cart_map::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "comm = " << comm;
    os << ", ndims = " << ndims;
    os << ", *dims";
    os << ", *periods";
    os << ", *newrank";
    return endEcho(os);
}

std::ostream& MPO_Cart_map::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, comm);
    serial::writeInt(os, ndims);
    return os;
}

std::istream& MPO_Cart_map::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, comm) && serial::readInt(is, ndims);
    return finishRestore(is);
}

int MPO_Cart_map::callNativeMPI() {
    checkPrerequisites();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return PMPI_Cart_map(comm, ndims, dims, periods, newrank);
}

// The communicator needs no topology.
int MPO_Cart_map::checkPrerequisites() {
    checkComm();
    checkTopologyCartNew();
    checks::checkArray(*this, periods, ndims, "periods", {checks::commHistory(comm, "comm")});
    return 0;
}

int MPO_Cart_map::checkComm() {
    return checks::checkCommunicator(*this, comm, checks::kCommSpaced, {checks::commHistory(comm, "comm")});
}

int MPO_Cart_map::checkTopologyCartNew() { return checkNewGrid(ndims, dims, {checks::commHistory(comm, "comm")}); }

}  // namespace MPO
