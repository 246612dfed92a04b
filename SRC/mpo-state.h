// The debug server's view of its clients: client states, the logical clock,
// one received call with its arrival time, and the per-client record.
#ifndef MPO_STATE_H
#define MPO_STATE_H

#include <string>
#include <vector>

#include "MPO_Object.h"
#include "mpo_SourceLocation.h"

namespace MPO {

class MPO_Callobject;

enum MPO_STATE_ID {
    MPO_STATE_ID_WAITING = 1,
    // In the real call of a call that may block: blocked, and pending from
    // the next pass on.
    MPO_STATE_ID_RELEASED = 2,
    MPO_STATE_ID_PENDING = 3,
    // Released from a call that cannot block, busy with the checker's work
    // before or after the real call of one that can, or back from it: the
    // client runs its own code and is never part of a deadlock.
    MPO_STATE_ID_RUNNING = 4,
    MPO_STATE_ID_RESERVED_5 = 5,
    MPO_LAST_STATE_ID = 6
};

class MPO_State : public MPO_Object {
public:
    explicit MPO_State(MPO_STATE_ID id) : my_id(id) {}
    ~MPO_State() override {}
    int getFamilyId() const override { return FAMILY_ID_STATE; }
    int getId() const override { return my_id; }
    std::ostream& debugout(std::ostream& os) const override { return os << std::endl; }
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;

private:
    MPO_STATE_ID my_id;
};

inline bool operator==(const MPO_State& a, const MPO_State& b) { return a.getId() == b.getId(); }
inline bool operator!=(const MPO_State& a, const MPO_State& b) { return a.getId() != b.getId(); }

class MPO_Timestamp {
public:
    MPO_Timestamp() {}
    explicit MPO_Timestamp(long count) : m_count(count) {}
    MPO_Timestamp& operator++() {
        ++m_count;
        return *this;
    }
    operator long() const { return m_count; }

private:
    long m_count = 0;
};

// One received call as the server keeps it: its id, the clock at its
// arrival, its location and thread rank, and, for the history, the bytes
// it came in.  The call object itself is rebuilt from the bytes only when
// it must be printed (the deadlock report, the full trace), so keeping a
// call costs no object and, once the buffers have grown, no allocation.
class CallTimestampPair {
public:
    CallTimestampPair() {}
    // Takes a call's header (line, file, thread rank) from the front of its
    // bytes; keepBytes also keeps a copy of all of them.  False when the
    // header ends early.
    bool assign(int id, const char* bytes, size_t n, MPO_Timestamp stamp, bool keepBytes);
    int getCallId() const { return m_id; }
    MPO_Timestamp getTimestamp() const { return m_stamp; }
    // Borrows this record's file name: valid while the record is unchanged.
    MPO_SourceLocation getSourceLocation() const { return MPO_SourceLocation(m_file.c_str(), m_line); }
    int getThreadRank() const { return m_threadRank; }
    const std::vector<char>& getBytes() const { return m_bytes; }
    bool hasCall() const { return m_id >= 0; }

private:
    int m_id = -1;
    MPO_Timestamp m_stamp;
    int m_line = 0;
    std::string m_file;
    int m_threadRank = 0;
    std::vector<char> m_bytes;
};

// A client's newest calls, oldest first, in a ring that keeps its storage.
// The ring grows as calls come, up to its capacity, so that a large
// capacity costs only what the calls kept take.
class MPO_CallHistory {
public:
    // capacity 1 or more.
    void setCapacity(size_t capacity) {
        m_entries.clear();
        m_capacity = capacity > 0 ? capacity : 1;
        m_first = 0;
        m_count = 0;
    }
    // The slot for the newest call: the oldest one makes room when full.
    CallTimestampPair& append() {
        if (m_count == m_capacity) {
            m_first = (m_first + 1) % m_entries.size();
            --m_count;
        }
        // Until the ring is full the oldest call stays in the first slot.
        if (m_count == m_entries.size()) m_entries.emplace_back();
        CallTimestampPair& slot = m_entries[(m_first + m_count) % m_entries.size()];
        ++m_count;
        return slot;
    }
    // Drops the newest call (one that could not be read).
    void dropNewest() {
        if (m_count > 0) --m_count;
    }
    size_t size() const { return m_count; }
    const CallTimestampPair& operator[](size_t i) const { return m_entries[(m_first + i) % m_entries.size()]; }

private:
    std::vector<CallTimestampPair> m_entries;
    size_t m_capacity = 1;
    size_t m_first = 0;
    size_t m_count = 0;
};

class MPO_Clientstate {
public:
    MPO_Clientstate() {}
    CallTimestampPair& lastCall() { return m_last; }
    const CallTimestampPair& getCallTimestampPair() const { return m_last; }
    void setState(const MPO_State& state) { m_state = static_cast<MPO_STATE_ID>(state.getId()); }
    MPO_State getState() const { return MPO_State(m_state); }
    MPO_Timestamp getTimestamp() const { return m_last.getTimestamp(); }

private:
    MPO_STATE_ID m_state = MPO_LAST_STATE_ID;
    CallTimestampPair m_last;
};

}  // namespace MPO

#endif
