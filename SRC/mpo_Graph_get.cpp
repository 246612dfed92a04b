/*
 * Checks both bounds of MPI_Graph_get and records the usage, then makes the real call with the
 * arguments unchanged, whatever the checks found.
 */
#include "mpo_Graph_get.h"

#include "MPO_Cartesian.h"

namespace MPO {

int MPO_Graph_get::callNativeMPI() {
    checkPrerequisites();
    checkMaxIndex();
    MPO_Cartesian::checkNotNegative(*this, comm, maxedges, ERR_EDGE_NEGATIVE, ": maxedges less than 0!");
    recordUsage();
    return PMPI_Graph_get(comm, maxindex, maxedges, index, edges);
}

int MPO_Graph_get::checkMaxIndex() {
    // A negative maxindex ends here with an error, so the size warning below is never added to it.
    if (maxindex < 0)
        return MPO_Cartesian::checkNotNegative(*this, comm, maxindex, ERR_INDEX_NEGATIVE, ": maxindex less than 0!");
    if (!checks::commUsable(comm) || !checks::gateOpen(MPO_MSG_TYPE_WARNING)) return 0;
    int size = -1;
    PMPI_Comm_size(comm, &size);
    // Equality is enough: for a communicator of 4 processes, a maxindex of 4 passes and 3 brings
    // the warning.
    if (maxindex >= size) return 0;
    return checks::reportFinding(*this, MPO_MSG_TYPE_WARNING, WARN_INDEX_BELOW_COMM_SIZE,
                                 ": maxindex is less than size of communicator!", history());
}

}  // namespace MPO
