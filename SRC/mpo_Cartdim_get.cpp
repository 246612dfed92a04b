#include "mpo_Cartdim_get.h"

#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Cartdim_get::MPO_Cartdim_get() : MPO_Cartesian(MPO_Comm()), ndims(nullptr) {}

MPO_Cartdim_get::MPO_Cartdim_get(MPO_Comm comm, int* ndims) : MPO_Cartesian(comm), ndims(ndims) {}

std::ostream& MPO_Cartdim_get::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "comm = " << comm;
    os << ", *ndims";
    return endEcho(os);
}

std::ostream& MPO_Cartdim_get::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Cartdim_get::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, comm);
    return finishRestore(is);
}

int MPO_Cartdim_get::callNativeMPI() {
    checkPrerequisites();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return PMPI_Cartdim_get(comm, ndims);
}

}  // namespace MPO
