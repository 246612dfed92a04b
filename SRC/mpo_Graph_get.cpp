#include "mpo_Graph_get.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Graph_get::MPO_Graph_get() : MPO_Graph(MPO_Comm()), maxindex(-1), maxedges(-1), index(nullptr), edges(nullptr) {}

MPO_Graph_get::MPO_Graph_get(MPO_Comm comm, int maxindex, int maxedges, int* index, int* edges) : MPO_Graph(comm), maxindex(maxindex), maxedges(maxedges), index(index), edges(edges) {}

std::ostream& MPO_Graph_get::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "comm = " << comm;
    os << ", maxindex = " << maxindex;
    os << ", maxedges = " << maxedges;
    os << ", *index";
    os << ", *edges";
    return endEcho(os);
}

std::ostream& MPO_Graph_get::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, comm);
    serial::writeInt(os, maxindex);
    serial::writeInt(os, maxedges);
    return os;
}

std::istream& MPO_Graph_get::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, comm) && serial::readInt(is, maxindex) && serial::readInt(is, maxedges);
    return finishRestore(is);
}

int MPO_Graph_get::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Graph_get(comm, maxindex, maxedges, index, edges);
}

}  // namespace MPO
