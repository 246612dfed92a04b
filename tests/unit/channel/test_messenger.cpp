// The channel between two processes: rank 0 plays a client that sends
// groups of its own making, rank 1 the server that takes them.  A group
// that does not come in the size announced for it, or an announcement of a
// size no group has, is taken as broken without the job ending, and the
// groups after it are read as they were sent.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "mpo-messenger.h"
#include "mpo_String.h"
#include "teplax_mpi.h"

using namespace MPO;

namespace {

const int kLargeTag = 2;
const int kServer = 1;

MessengerUsingMPI& channel() {
    static MessengerUsingMPI made;
    return made;
}

int rank() {
    int r = -1;
    PMPI_Comm_rank(MPI_COMM_WORLD, &r);
    return r;
}

// The server's next group; fails the test when none comes in time.
bool nextGroup(MPO_ChannelGroup& group) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < end) {
        if (channel().receiveGroup(group)) return true;
    }
    return false;
}

// A group of the auxiliary family whose object is text of n characters.
std::vector<char> groupBytes(int id, size_t n) {
    std::vector<char> bytes(8 + n + 1, 'g');
    const int32_t head[2] = {FAMILY_ID_AUXILIARY, id};
    std::memcpy(bytes.data(), head, sizeof head);
    bytes.back() = '\0';
    return bytes;
}

struct Case {
    const char* what;
    int32_t announced;
    int sent;  // bytes sent after the announcement; -1: nothing
    bool broken;
};
const Case kCases[] = {
    {"as announced", 6000, 6000, false},
    {"shorter than announced", 6000, 5000, true},
    {"longer than announced", 5000, 6000, true},
    {"one byte longer", 4097, 4098, true},
    {"a negative size", -5, -1, true},
    {"a size that fits a slot", 100, -1, true},
};

TEST(Channel, GroupsThatDoNotMatchTheirAnnouncementAreBrokenAndTheChannelGoesOn) {
    const MPI_Comm comm = channel().getCommunicator();
    int id = 0;
    for (const Case& c : kCases) {
        ++id;
        if (rank() == 0) {
            const int32_t announcement[2] = {-1, c.announced};
            PMPI_Send(announcement, static_cast<int>(sizeof announcement), MPI_BYTE, kServer, 1, comm);
            if (c.sent >= 0) {
                std::vector<char> bytes = groupBytes(id, static_cast<size_t>(c.sent) - 9);
                PMPI_Send(bytes.data(), c.sent, MPI_BYTE, kServer, kLargeTag, comm);
            }
            // Then groups as the client sends them: a small one and a large one.
            MPO_String small("next"), large(std::string(5000, 'L'));
            channel().sendGroup(FAMILY_ID_AUXILIARY, 100 + id, &small, kServer);
            channel().sendGroup(FAMILY_ID_AUXILIARY, 200 + id, &large, kServer);
            continue;
        }
        MPO_ChannelGroup group;
        ASSERT_TRUE(nextGroup(group)) << c.what;
        EXPECT_EQ(group.source, 0) << c.what;
        EXPECT_EQ(group.broken, c.broken) << c.what;
        if (c.broken) {
            EXPECT_EQ(group.announced, c.announced) << c.what;
            EXPECT_EQ(group.arrived, c.sent) << c.what;
            EXPECT_EQ(group.family, -1) << c.what;
            EXPECT_EQ(group.size, 0u) << c.what;
        } else {
            EXPECT_EQ(group.family, FAMILY_ID_AUXILIARY);
            EXPECT_EQ(group.id, id);
            ASSERT_EQ(group.size, static_cast<size_t>(c.sent) - 8);
            EXPECT_EQ(std::string(group.bytes, group.size - 1), std::string(group.size - 1, 'g'));
        }
        ASSERT_TRUE(nextGroup(group)) << c.what;
        EXPECT_FALSE(group.broken) << c.what;
        EXPECT_EQ(group.id, 100 + id) << c.what;
        EXPECT_EQ(std::string(group.bytes, group.size), std::string("next", 5)) << c.what;
        ASSERT_TRUE(nextGroup(group)) << c.what;
        EXPECT_FALSE(group.broken) << c.what;
        EXPECT_EQ(group.id, 200 + id) << c.what;
        EXPECT_EQ(std::string(group.bytes, group.size), std::string(5000, 'L') + '\0') << c.what;
    }
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    PMPI_Init(&argc, &argv);
    int size = 0;
    PMPI_Comm_size(MPI_COMM_WORLD, &size);
    if (size != 2) {
        if (rank() == 0) std::fprintf(stderr, "run with 2 processes, not %d\n", size);
        PMPI_Finalize();
        return 1;
    }
    channel().setCommunicator(MPI_COMM_WORLD);
    const int result = RUN_ALL_TESTS();
    PMPI_Barrier(MPI_COMM_WORLD);
    channel().stopReceiving();
    PMPI_Finalize();
    return result;
}
