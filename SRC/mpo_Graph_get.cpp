#include "mpo_Graph_get.h"

#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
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
    checkPrerequisites2();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return PMPI_Graph_get(comm, maxindex, maxedges, index, edges);
}

int MPO_Graph_get::checkPrerequisites2() {
    checkMaxIndex();
    checkMaxEdges();
    return 0;
}

int MPO_Graph_get::checkMaxIndex() {
    if (maxindex < 0) {
        if (!checks::gateOpen(MPO_MSG_TYPE_ERROR)) return 0;
        return checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_INDEX_NEGATIVE, ": maxindex less than 0!",
                                     {checks::commHistory(comm, "comm")});
    }
    if (!checks::commUsable(comm) || !checks::gateOpen(MPO_MSG_TYPE_WARNING)) return 0;
    int size = -1;
    PMPI_Comm_size(comm, &size);
    if (maxindex >= size) return 0;
    return checks::reportFinding(*this, MPO_MSG_TYPE_WARNING, WARN_INDEX_BELOW_COMM_SIZE,
                                 ": maxindex is less than size of communicator!", {checks::commHistory(comm, "comm")});
}

int MPO_Graph_get::checkMaxEdges() {
    if (maxedges >= 0 || !checks::gateOpen(MPO_MSG_TYPE_ERROR)) return 0;
    return checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_EDGE_NEGATIVE, ": maxedges less than 0!",
                                 {checks::commHistory(comm, "comm")});
}

}  // namespace MPO
