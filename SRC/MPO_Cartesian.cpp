/*
 * Judges the communicator, rank, bounds and grid arguments of the topology calls.
 * checkPrerequisites() looks at the communicator and then at its structure, while checkNewGrid()
 * takes a communicator without a topology and goes on to dims, size and periods. The library is
 * asked through PMPI functions, and only about a communicator that commUsable() accepts. The
 * static checks take the call and the communicator as arguments, so that other families can use
 * them too.
 */
#include "MPO_Cartesian.h"

#include <sstream>

#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"

namespace MPO {

const MPO_Cartesian::NewTopologyTexts MPO_Cartesian::kCartTopology = {
    ERR_CART_TOPOLOGY_LARGER_THAN_COMM, WARN_CART_TOPOLOGY_SMALLER_THAN_COMM, " comm size = ", ", total size = "};
const MPO_Cartesian::NewTopologyTexts MPO_Cartesian::kGraphTopology = {
    ERR_TOPOLOGY_LARGER_THAN_COMM, WARN_TOPOLOGY_SMALLER_THAN_COMM, " comm_size = ", ", nnodes = "};

int MPO_Cartesian::checkPrerequisites() {
    checkComm();
    checkCommCartesian();
    return 0;
}

int MPO_Cartesian::checkComm() { return checks::checkCommunicator(*this, comm, checks::kCommCanonical, {}); }

checks::Histories MPO_Cartesian::history() const {
    return {checks::commHistory(comm, getId() == MPO_CALL_ID_CART_CREATE ? "comm_old" : "comm")};
}

void MPO_Cartesian::recordUsage() { our_comm_traces->findAndAddUsage(comm, getSourceLocation()); }

bool MPO_Cartesian::isCartesian() const {
    // The answer is kept for the life of the object, so this must not be asked before comm has its
    // value. An unusable communicator is remembered as MPI_UNDEFINED and so counts as not
    // cartesian.
    if (m_topology == -2) {
        int status = MPI_UNDEFINED;
        if (checks::commUsable(comm)) PMPI_Topo_test(comm, &status);
        m_topology = status;
    }
    return m_topology == MPI_CART;
}

int MPO_Cartesian::gridDimensions() const {
    int n = 0;
    // MPI treats this query as an error on a communicator without a cartesian topology, hence the
    // test first.
    if (isCartesian()) PMPI_Cartdim_get(comm, &n);
    return n;
}

// A null or unknown communicator has had its finding; the library is not
// asked about it, so it draws no second one.
int MPO_Cartesian::checkCommCartesian() {
    if (!checks::commUsable(comm) || isCartesian() || !checks::gateOpen(MPO_MSG_TYPE_ERROR)) return 0;
    return checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_COMM_NOT_CARTESIAN,
                                 ": Communicator has no cartesian structure ! ", {});
}

int MPO_Cartesian::checkRankOfComm(const MPO_Callobject& call, const MPO_Comm& comm, int rank) {
    if (!checks::gateOpen(MPO_MSG_TYPE_ERROR)) return 0;
    // Needs no size, so a negative rank is reported even when the communicator is unusable. With a
    // size of 4, ranks 0 to 3 pass and 4 is too big.
    if (rank < 0)
        return checks::reportFinding(call, MPO_MSG_TYPE_ERROR, ERR_RANK_NEGATIVE, ": Rank less than 0 !",
                                     {checks::commHistory(comm, "comm")});
    if (!checks::commUsable(comm)) return 0;
    int size = 0;
    PMPI_Comm_size(comm, &size);
    if (rank < size) return 0;
    return checks::reportFinding(call, MPO_MSG_TYPE_ERROR, ERR_RANK_TOO_BIG, ": Rank out of communicator!",
                                 {checks::commHistory(comm, "comm")});
}

int MPO_Cartesian::checkNotNegative(const MPO_Callobject& call, const MPO_Comm& comm, int bound,
                                    TEPLAX_ERR_CODES code, const char* detail) {
    if (bound >= 0 || !checks::gateOpen(MPO_MSG_TYPE_ERROR)) return 0;
    return checks::reportFinding(call, MPO_MSG_TYPE_ERROR, code, detail, {checks::commHistory(comm, "comm")});
}

int MPO_Cartesian::checkNewGrid(int ndims, const int* dims, const int* periods) {
    // Built once and shared by the three checks. Only the code of the periods check is returned;
    // the other findings have been reported by then.
    const checks::Histories histories = history();
    checks::checkCommunicator(*this, comm, checks::kCommSpaced, histories);
    checkGridDims(ndims, dims, histories);
    return checks::checkArray(*this, periods, ndims, "periods", histories);
}

int MPO_Cartesian::checkGridDims(int ndims, const int* dims, const checks::Histories& histories) {
    // Null dims cannot be read, so neither the entries nor the size are judged. With ndims 0 a
    // null array is accepted, and total stays 1.
    if (ndims > 0 && !dims) return checks::checkArray(*this, dims, ndims, "dims", histories);
    int result = 0;
    bool positive = true;
    long long total = 1;  // 64 bits: a product of int entries need not fit an int
    // Each bad entry gets its own finding and the last code is kept: dims {2, 0, -1} reports
    // dims[1] and dims[2] and skips the size.
    for (int i = 0; i < ndims; ++i) {
        const int d = dims[i];
        if (d > 0) {
            total = timesCapped(total, d);
            continue;
        }
        // Cleared before the gate is asked, so the size comparison is skipped whether or not the
        // finding is reported.
        positive = false;
        if (!checks::gateOpen(MPO_MSG_TYPE_ERROR)) continue;
        std::ostringstream detail;
        detail << ": dims[" << i << "] = " << d;
        if (d < 0)
            detail << " less than 0 !";
        else
            detail << " ! Every dimension of a grid needs at least one process.";
        result = checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_DIMENSION_NEGATIVE, detail.str(), histories);
    }
    // A grid with an empty or negative dimension has no size to compare.
    if (!positive) return result;
    const int sized = checkNewTopologySize(*this, comm, total, kCartTopology, histories);
    return sized ? sized : result;
}

int MPO_Cartesian::checkNewTopologySize(const MPO_Callobject& call, const MPO_Comm& comm, long long total,
                                        const NewTopologyTexts& texts, const checks::Histories& histories) {
    if (!checks::commUsable(comm)) return 0;
    int size = -1;
    PMPI_Comm_size(comm, &size);
    if (size == total) return 0;
    // A 3 x 4 grid has total 12: on 10 processes that is an error, on 16 a warning, on 12 nothing.
    const MPO_MSG_TYPE type = size < total ? MPO_MSG_TYPE_ERROR : MPO_MSG_TYPE_WARNING;
    if (!checks::gateOpen(type)) return 0;
    std::ostringstream detail;
    if (type == MPO_MSG_TYPE_ERROR)
        detail << ": New topology is larger than old communicator:\n";
    else
        detail << ": New topology is smaller than old communicator: Some nodes will get MPI_COMM_NULL.\n";
    detail << texts.sizeLabel << size << texts.totalLabel << total;
    return checks::reportFinding(call, type, type == MPO_MSG_TYPE_ERROR ? texts.larger : texts.smaller, detail.str(),
                                 histories);
}

}  // namespace MPO
