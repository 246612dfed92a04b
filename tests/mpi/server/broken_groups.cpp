/* Broken messages on the channel (the checker's own traffic, which only a
 * C++ program that reaches the channel can forge): rank 0 sends the server
 * a message shorter than announced, one longer than announced and an
 * announcement of a negative size, then goes on as a client.  Each is said
 * in the log and left out, the first on stderr too; the server goes on
 * with both clients, and the job ends normally.
@np 3
@exit 0
@expect-count 3 Teplax received a broken message from rank 0:
@expect Teplax received a broken message from rank 0: 6000 bytes announced, 5000 arrived; it is left out.
@expect Teplax received a broken message from rank 0: 5000 bytes announced, 6000 arrived; it is left out.
@expect Teplax received a broken message from rank 0: -5 bytes announced, a size that no message has; it is left out.
@stderr-count 1 Teplax: a broken message from rank 0 was left out (details in the log).
@stderr-count 0 Teplax received
@expect-count 2 On Call: MPI_Barrier
@expect-count 2 On Call: MPI_Finalize
*/
#include <cstdint>
#include <cstring>
#include <vector>

#include "MPO_Space.h"
#include "mpo-messenger.h"
#include "teplax.h"

namespace {

// An announcement of a large message, and what follows it (nothing when
// sent is negative).
void forge(int32_t announced, int sent) {
    const MPI_Comm channel = MPO::MPO_Space::our_channel.getCommunicator();
    const int server = MPO::MPO_Space::our_channel.getDefaultPeer();
    const int32_t announcement[2] = {-1, announced};
    PMPI_Send(announcement, static_cast<int>(sizeof announcement), MPI_BYTE, server, 1, channel);
    if (sent < 0) return;
    std::vector<char> bytes(static_cast<size_t>(sent), 0);
    const int32_t head[2] = {MPO::FAMILY_ID_AUXILIARY, MPO::AUXILIARY_ID_MSGOBJECT};
    std::memcpy(bytes.data(), head, sizeof head);
    PMPI_Send(bytes.data(), sent, MPI_BYTE, server, 2, channel);
}

}  // namespace

int main(int argc, char** argv) {
    int rank = -1;
    MPI_Init(&argc, &argv);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    if (rank == 0) {
        forge(6000, 5000);
        forge(5000, 6000);
        forge(-5, -1);
    }
    MPI_Barrier(MPI_COMM_WORLD);
    MPI_Finalize();
    return 0;
}
