#include "mpo_Graphdims_get.h"

#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Graphdims_get::MPO_Graphdims_get() : MPO_Graph(MPO_Comm()), nnodes(nullptr), nedges(nullptr) {}

MPO_Graphdims_get::MPO_Graphdims_get(MPO_Comm comm, int* nnodes, int* nedges) : MPO_Graph(comm), nnodes(nnodes), nedges(nedges) {}

std::ostream& MPO_Graphdims_get::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "comm = " << comm;
    os << ", *nnodes";
    os << ", *nedges";
    return endEcho(os);
}

std::ostream& MPO_Graphdims_get::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Graphdims_get::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, comm);
    return finishRestore(is);
}

int MPO_Graphdims_get::callNativeMPI() {
    checkPrerequisites();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return PMPI_Graphdims_get(comm, nnodes, nedges);
}

}  // namespace MPO
