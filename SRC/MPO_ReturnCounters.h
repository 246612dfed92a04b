// How a client tells the server that a call which may block has returned.
// A client on the server's node counts its returns in a word of a memory
// window that it shares with the server, which reads the word when it
// looks for blocked clients: no message, so the blocking calls that return
// at once cost almost nothing more.  A client on another node sends the
// notice message (FAMILY_ID_CALL_RETURNED) instead.
#ifndef MPO_RETURNCOUNTERS_H
#define MPO_RETURNCOUNTERS_H

#include <cstdint>
#include <vector>

#include "teplax_mpi.h"

namespace MPO {

class MPO_ReturnCounters {
public:
    // Collective over channel (every process of the job, the server
    // included, at start-up); server is the server's rank in it.
    void open(MPI_Comm channel, int server);
    // Collective over the processes of each node, at the end: a client
    // after the second release of its MPI_Finalize, the server after its
    // last pass.  Waits for the others without spinning.
    void close();

    // Client: whether its returns are counted in the shared word.
    bool counted() const { return m_own != nullptr; }
    // Client: one more return of a call that may block.
    void countReturn() {
        __atomic_store_n(m_own, __atomic_load_n(m_own, __ATOMIC_RELAXED) + 1, __ATOMIC_RELEASE);
    }

    // Server: whether client c's returns are counted in a shared word.
    bool counts(int c) const { return c >= 0 && static_cast<size_t>(c) < m_words.size() && m_words[c] != nullptr; }
    // Server: the returns client c has counted so far.
    int64_t returns(int c) const { return __atomic_load_n(m_words[static_cast<size_t>(c)], __ATOMIC_ACQUIRE); }

private:
    // Between two looks at whether the node's processes have all come to
    // close: short against a job's end, long against a compute phase.
    static const unsigned kClosePauseMicros = 1000;

    MPI_Comm m_node = MPI_COMM_NULL;
    MPI_Win m_window = MPI_WIN_NULL;
    int64_t* m_own = nullptr;               // a client's own word
    std::vector<int64_t*> m_words;          // the server's view, by channel rank
};

}  // namespace MPO

#endif
