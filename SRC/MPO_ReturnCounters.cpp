#include "MPO_ReturnCounters.h"

#include <unistd.h>

namespace MPO {

void MPO_ReturnCounters::open(MPI_Comm channel, int server) {
#if MPI_VERSION >= 3
    int rank = -1, size = 0;
    PMPI_Comm_rank(channel, &rank);
    PMPI_Comm_size(channel, &size);
    if (PMPI_Comm_split_type(channel, MPI_COMM_TYPE_SHARED, rank, MPI_INFO_NULL, &m_node) != MPI_SUCCESS) {
        m_node = MPI_COMM_NULL;
        return;
    }
    // A library that cannot share memory here says so by an error code,
    // and the clients then send their notices as messages.
    PMPI_Comm_set_errhandler(m_node, MPI_ERRORS_RETURN);
    int64_t* base = nullptr;
    if (PMPI_Win_allocate_shared(2 * sizeof(int64_t), sizeof(int64_t), MPI_INFO_NULL, m_node, &base, &m_window) !=
        MPI_SUCCESS) {
        m_window = MPI_WIN_NULL;
        return;
    }
    base[kEntries] = base[kReturns] = 0;
    // Which processes of the node are which channel ranks, and whether the
    // server is among them.
    int nodeSize = 0;
    PMPI_Comm_size(m_node, &nodeSize);
    std::vector<int> channelRanks(static_cast<size_t>(nodeSize), -1);
    PMPI_Allgather(&rank, 1, MPI_INT, channelRanks.data(), 1, MPI_INT, m_node);
    bool withServer = false;
    for (int r : channelRanks) withServer = withServer || r == server;
    if (!withServer) return;
    if (rank != server) {
        m_own = base;
        return;
    }
    m_words.assign(static_cast<size_t>(size), nullptr);
    for (int i = 0; i < nodeSize; ++i) {
        const int c = channelRanks[static_cast<size_t>(i)];
        if (c == server || c < 0 || c >= size) continue;
        MPI_Aint bytes = 0;
        int unit = 0;
        int64_t* word = nullptr;
        if (PMPI_Win_shared_query(m_window, i, &bytes, &unit, &word) == MPI_SUCCESS &&
            bytes >= static_cast<MPI_Aint>(2 * sizeof(int64_t)))
            m_words[c] = word;
    }
#else
    (void)channel;
    (void)server;
#endif
}

// The free of the window waits for every process of the node, and the
// library's wait spins: a process that finished early would take a core
// from one that still computes.  So the processes first meet in a
// non-blocking barrier that each tests between pauses, and free the window
// once all are there.
void MPO_ReturnCounters::close() {
#if MPI_VERSION >= 3
    if (m_node != MPI_COMM_NULL) {
        MPI_Request arrived = MPI_REQUEST_NULL;
        if (PMPI_Ibarrier(m_node, &arrived) == MPI_SUCCESS) {
            int done = 0;
            while (PMPI_Test(&arrived, &done, MPI_STATUS_IGNORE) == MPI_SUCCESS && !done) ::usleep(kClosePauseMicros);
        }
    }
    if (m_window != MPI_WIN_NULL) PMPI_Win_free(&m_window);
    if (m_node != MPI_COMM_NULL) PMPI_Comm_free(&m_node);
#endif
    m_own = nullptr;
    m_words.clear();
}

}  // namespace MPO
