// The topology checks that stand without a job: the arithmetic of
// MPI_Dims_create and of a new grid (products past the int range, entries
// that are not positive), the reading of a new graph's index and edges, and
// the coordinates of a grid.  The checks run as callNativeMPI runs them,
// without the real call; the communicator is MPI_COMM_SELF (size 1).
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "MPO_ResourceGathererDummy.h"
#include "capture_log.h"
#include "mpo_calls.h"

using namespace MPO;

namespace {

class TopologyChecks : public teplax_test::ClientState {
protected:
    void SetUp() override {
        ClientState::SetUp();
        MPO_Space::our_comm_traces = &comms;
    }
    std::vector<int> codes() const {
        std::vector<int> out;
        for (const auto& m : log.messages) out.push_back(m.code);
        return out;
    }
    MPO_ResourceGathererDummy<MPO_Comm> comms;
};

struct DimsCase {
    const char* name;
    int nnodes;
    std::vector<int> dims;
    std::vector<int> codes;
};

TEST_F(TopologyChecks, DimsCreateJudgesTheProductOfTheGivenEntries) {
    const std::vector<DimsCase> cases = {
        {"fully given and legal", 4, {2, 2, 1}, {}},
        {"all to be set", 8, {0, 0}, {}},
        {"some to be set", 12, {0, 3, 0}, {}},
        {"no dimension, one node", 1, {}, {}},
        {"product too big", 6, {3, 2, 2}, {ERR_DIMENSION_TOO_BIG, ERR_NODES_NOT_MULTIPLE_OF_DIMS, WARN_DIMENSION_ZERO}},
        {"negative entry", 12, {-1, 0, 3}, {ERR_DIMENSION_NEGATIVE}},
        {"nothing to set, too few", 8, {2, 2}, {WARN_DIMENSION_ZERO}},
        {"no dimension, eight nodes", 8, {}, {WARN_DIMENSION_ZERO}},
        {"not a divisor", 12, {5, 0}, {ERR_NODES_NOT_MULTIPLE_OF_DIMS}},
        // 65536 * 65536 is 0 in int arithmetic: no division by zero, and
        // every entry past nnodes says so.
        {"product past the int range", 12, {65536, 65536, 0},
         {ERR_DIMENSION_TOO_BIG, ERR_DIMENSION_TOO_BIG, ERR_NODES_NOT_MULTIPLE_OF_DIMS}},
        {"product past 64 bits", INT_MAX, {INT_MAX, INT_MAX, INT_MAX, 0},
         {ERR_DIMENSION_TOO_BIG, ERR_DIMENSION_TOO_BIG, ERR_NODES_NOT_MULTIPLE_OF_DIMS}},
    };
    for (const DimsCase& c : cases) {
        log.messages.clear();
        std::vector<int> dims = c.dims;
        MPO_Dims_create(c.nnodes, static_cast<int>(dims.size()), dims.data()).checkPrerequisites();
        EXPECT_EQ(codes(), c.codes) << c.name;
    }
}

TEST_F(TopologyChecks, DimsCreateTexts) {
    int dims[3] = {3, 2, 2};
    MPO_Dims_create(6, 3, dims).checkPrerequisites();
    ASSERT_EQ(log.messages.size(), 3u);
    EXPECT_EQ(log.messages[0].text, "ERROR: MPI_Dims_create: Number of nodes in dims greater than nnodes!\n");
    EXPECT_EQ(log.messages[1].text,
              "ERROR: MPI_Dims_create: Nnodes=6 is not a multiple of the product of entries in dims (=12) !\n");
    EXPECT_EQ(log.messages[2].text, "WARNING: MPI_Dims_create: No entries in dims to be set!\n");
    log.messages.clear();
    DEBUG_MODE = 0;
    MPO_Dims_create(6, 3, dims).checkPrerequisites();
    EXPECT_EQ(codes(), (std::vector<int>{ERR_DIMENSION_TOO_BIG, ERR_NODES_NOT_MULTIPLE_OF_DIMS}));
    log.messages.clear();
    DEBUG_MODE = -1;
    MPO_Dims_create(6, 3, dims).checkPrerequisites();
    EXPECT_TRUE(log.messages.empty());
}

TEST_F(TopologyChecks, NewGridOfNonPositiveOrHugeDimensions) {
    MPI_Comm grid = MPI_COMM_NULL;
    int periods[2] = {0, 0};
    int one[1] = {1};
    MPO_Cart_create(MPI_COMM_SELF, 1, one, periods, 0, &grid).checkPrerequisites();
    EXPECT_TRUE(log.messages.empty());

    // Not a smaller grid: an error for each entry, and no size verdict.
    int empty[2] = {0, -3};
    MPO_Cart_create(MPI_COMM_SELF, 2, empty, periods, 0, &grid).checkPrerequisites();
    EXPECT_EQ(codes(), (std::vector<int>{ERR_DIMENSION_NEGATIVE, ERR_DIMENSION_NEGATIVE}));
    ASSERT_EQ(log.messages.size(), 2u);
    EXPECT_EQ(log.messages[0].text,
              "ERROR: MPI_Cart_create: dims[0] = 0 ! Every dimension of a grid needs at least one process.\n");
    EXPECT_EQ(log.messages[1].text, "ERROR: MPI_Cart_create: dims[1] = -3 less than 0 !\n");

    log.messages.clear();
    int huge[2] = {65536, 65536};
    MPO_Cart_create(MPI_COMM_SELF, 2, huge, periods, 0, &grid).checkPrerequisites();
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0].code, ERR_CART_TOPOLOGY_LARGER_THAN_COMM);
    EXPECT_EQ(log.messages[0].text,
              "ERROR: MPI_Cart_create: New topology is larger than old communicator:\n"
              " comm size = 1, total size = 4294967296\n");
}

TEST_F(TopologyChecks, GraphEdgesAreReadOnlyAsFarAsTheIndexReaches) {
    MPI_Comm graph = MPI_COMM_NULL;
    // A graph of one node on one process: only the index and edges matter.
    int index[1] = {2}, edges[2] = {0, 0};
    MPO_Graph_create(MPI_COMM_SELF, 1, index, edges, 0, &graph).checkPrerequisites();
    EXPECT_TRUE(log.messages.empty());

    // Edges past the reach of the index would be out of range: never read.
    int decreasing[1] = {-1}, bad[1] = {5};
    MPO_Graph_create(MPI_COMM_SELF, 1, decreasing, bad, 0, &graph).checkPrerequisites();
    EXPECT_EQ(codes(), (std::vector<int>{ERR_INDEX_NEGATIVE}));

    log.messages.clear();
    int two[1] = {2}, wrong[2] = {1, -1};
    MPO_Graph_create(MPI_COMM_SELF, 1, two, wrong, 0, &graph).checkPrerequisites();
    ASSERT_EQ(log.messages.size(), 2u);
    EXPECT_EQ(log.messages[0].text, "ERROR: MPI_Graph_create: Invalid rank: edges[0] = 1\n");
    EXPECT_EQ(log.messages[0].code, ERR_EDGE_INVALID);
    EXPECT_EQ(log.messages[1].text, "ERROR: MPI_Graph_create: Invalid rank: edges[1] = -1 less than 0 !\n");
    EXPECT_EQ(log.messages[1].code, ERR_EDGE_NEGATIVE);

    // No node: neither array is read.
    log.messages.clear();
    MPO_Graph_create(MPI_COMM_SELF, 0, nullptr, nullptr, 0, &graph).checkPrerequisites();
    EXPECT_EQ(codes(), (std::vector<int>{WARN_TOPOLOGY_SMALLER_THAN_COMM}));
}

TEST_F(TopologyChecks, CoordinatesOfNonPeriodicDimensionsOnly) {
    int dims[2] = {1, 1}, periods[2] = {0, 1}, rank = -1;
    MPI_Comm grid = MPI_COMM_NULL;
    ASSERT_EQ(PMPI_Cart_create(MPI_COMM_SELF, 2, dims, periods, 0, &grid), MPI_SUCCESS);
    MPO_Space::our_comms.insert(MPO_Comm(grid));
    int inside[2] = {0, 5}, below[2] = {-1, -7}, beyond[2] = {1, 0};
    MPO_Cart_rank(grid, inside, &rank).checkPrerequisites();
    MPO_Cart_rank(grid, inside, &rank).checkCoordinates();
    EXPECT_TRUE(log.messages.empty());
    MPO_Cart_rank(grid, below, &rank).checkCoordinates();
    MPO_Cart_rank(grid, beyond, &rank).checkCoordinates();
    EXPECT_EQ(codes(), (std::vector<int>{ERR_COORDINATE_NEGATIVE, ERR_COORDINATE_OUT_OF_RANGE}));
    // A communicator without a grid is not asked for one.
    log.messages.clear();
    MPO_Cart_rank(MPI_COMM_SELF, below, &rank).checkCoordinates();
    EXPECT_TRUE(log.messages.empty());
    PMPI_Comm_free(&grid);
}

TEST_F(TopologyChecks, RemoteLeaderAtTheLocalLeader) {
    MPI_Comm inter = MPI_COMM_NULL;
    // On MPI_COMM_SELF every process is the local leader.
    MPO_Intercomm_create(MPI_COMM_SELF, 0, MPI_COMM_SELF, 1, 7, &inter).checkPrerequisites2();
    EXPECT_EQ(codes(), (std::vector<int>{ERR_LEADER_OUT_OF_COMM}));
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0].text, "ERROR: MPI_Intercomm_create: Remote_leader is out of peer_comm!\n");
    // Local leader 1 names no process: no local leader, peer not judged.
    log.messages.clear();
    MPO_Intercomm_create(MPI_COMM_SELF, 1, MPI_COMM_NULL, -5, 7, &inter).checkPrerequisites2();
    EXPECT_EQ(codes(), (std::vector<int>{ERR_LEADER_OUT_OF_COMM}));
    EXPECT_EQ(log.messages[0].text, "ERROR: MPI_Intercomm_create: Local_leader out of local_comm!\n");
}

}  // namespace
