/*
 * Asks the MPI library, through its PMPI entry points, for the limits that ranks and tags are
 * checked against.
 */
#include "MPO_Pt2Pt.h"

#include "MPO_Space.h"

namespace MPO {
namespace pt2pt {

bool rankRange(const MPO_Comm& comm, int& size) {
    size = -1;
    // Both tests stand before the PMPI calls, so that these get neither a null nor an unregistered
    // communicator.
    if (static_cast<MPI_Comm>(comm) == MPI_COMM_NULL) return false;
    if (MPO_Space::our_comms.find(comm) == MPO_Space::our_comms.end()) return false;
    int inter = 0;
    PMPI_Comm_test_inter(comm, &inter);
    if (inter)
        PMPI_Comm_remote_size(comm, &size);
    else
        PMPI_Comm_size(comm, &size);
    return true;
}

int tagUpperBound() {
    void* value = nullptr;
    int flag = 0;
    PMPI_Attr_get(MPI_COMM_WORLD, MPI_TAG_UB, &value, &flag);
    if (!flag || !value) return 0;
    return *static_cast<int*>(value);
}

const char* datatypeFinding(TEPLAX_ERR_CODES code) {
    return checks::datatypeWords(code);
}

}  // namespace pt2pt
}  // namespace MPO
