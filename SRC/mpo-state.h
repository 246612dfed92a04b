// The debug server's view of its clients: client states, the logical clock,
// one received call with its arrival time, and the per-client record.
#ifndef MPO_STATE_H
#define MPO_STATE_H

#include <memory>

#include "MPO_Object.h"
#include "mpo_SourceLocation.h"

namespace MPO {

class MPO_Callobject;

enum MPO_STATE_ID {
    MPO_STATE_ID_WAITING = 1,
    MPO_STATE_ID_RELEASED = 2,
    MPO_STATE_ID_PENDING = 3,
    // Released from a call that cannot block, or back from one that can:
    // the client runs its own code and is never part of a deadlock.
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

// The call object is shared by the client's last-call slot and its history,
// and freed when neither holds it any more.
class CallTimestampPair {
public:
    CallTimestampPair() {}
    CallTimestampPair(std::shared_ptr<MPO_Callobject> call, MPO_Timestamp stamp, const MPO_SourceLocation& where)
        : m_call(std::move(call)), m_stamp(stamp), m_location(where) {}
    MPO_Callobject* getCall() const { return m_call.get(); }
    MPO_Timestamp getTimestamp() const { return m_stamp; }
    const MPO_SourceLocation& getSourceLocation() const { return m_location; }

private:
    std::shared_ptr<MPO_Callobject> m_call;
    MPO_Timestamp m_stamp;
    MPO_SourceLocation m_location;
};

class MPO_Clientstate {
public:
    MPO_Clientstate() {}
    void setCallTimestampPair(const CallTimestampPair& pair) { m_last = pair; }
    void setState(const MPO_State& state) { m_state = static_cast<MPO_STATE_ID>(state.getId()); }
    MPO_State getState() const { return MPO_State(m_state); }
    MPO_Callobject* getClientname() const { return m_last.getCall(); }
    MPO_Timestamp getTimestamp() const { return m_last.getTimestamp(); }
    const CallTimestampPair& getCallTimestampPair() const { return m_last; }

private:
    MPO_STATE_ID m_state = MPO_LAST_STATE_ID;
    CallTimestampPair m_last;
};

}  // namespace MPO

#endif
