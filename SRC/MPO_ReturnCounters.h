// How a client tells the server when it waits in the real call of a call
// that may block.  A client on the server's node counts the real calls it
// has entered, and those that have returned, in two words of a memory
// window that it shares with the server, which reads them when it looks for
// blocked clients: no message, so the blocking calls that return at once
// cost almost nothing more.  The high bits of the entries count the starts
// and ends of the application's callbacks that the library runs inside
// such a call: odd while one runs, and the client then computes; the server
// reads them with the entries, at no cost more.  A client on another node
// sends the notices (FAMILY_ID_CALL_WAITING, FAMILY_ID_CALL_RETURNED)
// instead.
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

    // Client: whether its real calls are counted in the shared words.
    bool counted() const { return m_own != nullptr; }
    // Client: it now enters the real call of a call that may block.
    void countEntry() { add(m_own[kEntries], 1); }
    // Client: that real call has returned.
    void countReturn() { add(m_own[kReturns], 1); }
    // Client: an application callback starts, or ends, inside that real
    // call.
    void countCallback() { add(m_own[kEntries], kCallbackStep); }
    // Client: where it stands itself, from its own words: outside any real
    // call that may block, inside one, or in a callback that one runs.
    enum class Own { Outside, Inside, Callback };
    Own ownSpan() const {
        const uint64_t entries = static_cast<uint64_t>(__atomic_load_n(&m_own[kEntries], __ATOMIC_RELAXED));
        const int64_t returned = __atomic_load_n(&m_own[kReturns], __ATOMIC_RELAXED);
        if (static_cast<int64_t>(entries & (kCallbackStep - 1)) == returned) return Own::Outside;
        return (entries & kCallbackStep) != 0 ? Own::Callback : Own::Inside;
    }

    // Server: whether client c's real calls are counted in shared words.
    bool counts(int c) const { return c >= 0 && static_cast<size_t>(c) < m_words.size() && m_words[c] != nullptr; }
    // Server: where client c stands towards the last of the `calls` calls
    // that may block that the server knows it was let into: before its
    // real call (the checker's work on it), inside it, in an application
    // callback that the real call runs, or returned from it.  The entries
    // are read first, so "inside" held at the moment the returns were read;
    // a callback that ran when the entries were read keeps the client in
    // its own code until the next look.  A client may be further on than
    // the server knows (the notice of a passed-through call still on its
    // way): it then stands after every call the server knows.
    enum class Span { Before, Inside, Callback, After };
    Span spanOf(int c, int64_t calls) const {
        const int64_t* words = m_words[static_cast<size_t>(c)];
        const uint64_t entries = static_cast<uint64_t>(__atomic_load_n(&words[kEntries], __ATOMIC_ACQUIRE));
        const int64_t returned = __atomic_load_n(&words[kReturns], __ATOMIC_ACQUIRE);
        if (returned >= calls) return Span::After;
        if (static_cast<int64_t>(entries & (kCallbackStep - 1)) < calls) return Span::Before;
        return (entries & kCallbackStep) != 0 ? Span::Callback : Span::Inside;
    }

private:
    // Between two looks at whether the node's processes have all come to
    // close: short against a job's end, long against a compute phase.
    static const unsigned kClosePauseMicros = 1000;
    // A client's two words.
    static const int kEntries = 0;
    static const int kReturns = 1;
    // A callback's start or end, in the entries word: above any count of
    // real calls a run makes; the bits above it may wrap around.
    static constexpr uint64_t kCallbackStep = uint64_t(1) << 40;
    // Only the client writes its words.
    static void add(int64_t& word, uint64_t step) {
        const uint64_t now = static_cast<uint64_t>(__atomic_load_n(&word, __ATOMIC_RELAXED));
        __atomic_store_n(&word, static_cast<int64_t>(now + step), __ATOMIC_RELEASE);
    }

    MPI_Comm m_node = MPI_COMM_NULL;
    MPI_Win m_window = MPI_WIN_NULL;
    int64_t* m_own = nullptr;               // a client's own words
    std::vector<int64_t*> m_words;          // the server's view, by channel rank
};

}  // namespace MPO

#endif
