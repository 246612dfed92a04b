#include "MPO_RequestRegistry.h"

#include <algorithm>

namespace MPO {

MPO_RequestRegistry::Standing MPO_RequestRegistry::standingOf(const Record* record, MPI_Request handle) {
    if (handle == MPI_REQUEST_NULL) return Standing::Null;
    if (!record) return Standing::Unseen;
    if (record->live <= 0) return record->shared ? Standing::Unseen : Standing::Stale;
    if (!record->persistent) return Standing::Active;
    return record->started ? Standing::Started : Standing::Inactive;
}

const MPO_RequestRegistry::Record* MPO_RequestRegistry::findIn(MPI_Request handle) const {
    if (handle == MPI_REQUEST_NULL) return nullptr;
    auto it = m_records.find(handle);
    return it == m_records.end() ? nullptr : &it->second;
}

void MPO_RequestRegistry::created(MPI_Request handle, bool persistent, bool receive) {
    if (handle == MPI_REQUEST_NULL) return;
    Record& r = m_records[handle];
    if (!persistent && r.live > 0 && !r.persistent) {
        // The library holds no two live requests in one object unless the
        // object stands for requests that are complete already.
        ++r.live;
        ++m_live;
        r.shared = true;
        r.receive = false;
        r.overwrite = Overwrite();
        return;
    }
    // The value starts afresh.  Had a persistent request still held it, that
    // one was freed where the checker could not see it.
    m_live -= r.live > 0 ? r.live : 0;
    const bool shared = r.shared;
    r = Record();
    r.live = 1;
    r.persistent = persistent;
    r.shared = shared && !persistent;
    r.receive = receive && !r.shared;
    ++m_live;
}

void MPO_RequestRegistry::markShared(MPI_Request handle) {
    m_knowsShared = true;
    if (handle == MPI_REQUEST_NULL) return;
    Record& r = m_records[handle];
    if (r.persistent) return;
    r.shared = true;
    r.receive = false;
}

void MPO_RequestRegistry::overwritten(MPI_Request before, MPI_Request now, const Overwrite& by) {
    if (before == now || before == MPI_REQUEST_NULL) return;
    Record* r = find(before);
    if (!r || r->live <= 0 || r->shared) return;
    r->overwrite = by;
    r->overwrite.file = by.line != 0 ? intern(by.file) : nullptr;
}

MPO_RequestRegistry::Finding MPO_RequestRegistry::judgeStart(Standing standing) {
    switch (standing) {
        case Standing::Null:
            return Finding::IsNull;
        case Standing::Stale:
            return Finding::NotValid;
        case Standing::Active:
            return Finding::NotPersistent;
        case Standing::Started:
            return Finding::StillActive;
        default:
            return Finding::None;
    }
}

// MPI_REQUEST_NULL and inactive persistent requests are legal in every
// wait and test call: they count as completed already.
MPO_RequestRegistry::Finding MPO_RequestRegistry::judgeCompletion(Standing standing) {
    return standing == Standing::Stale ? Finding::NotValid : Finding::None;
}

MPO_RequestRegistry::Finding MPO_RequestRegistry::judgeCancel(Standing standing) {
    switch (standing) {
        case Standing::Null:
            return Finding::IsNull;
        case Standing::Stale:
            return Finding::NotValid;
        default:
            return Finding::None;
    }
}

// Freeing an active send is legal (the message still goes out); an active
// receive freed leaves the program no way to know when its buffer is
// filled.
MPO_RequestRegistry::Finding MPO_RequestRegistry::judgeFree(const Record* r, MPI_Request handle) {
    switch (standingOf(r, handle)) {
        case Standing::Null:
            return Finding::IsNull;
        case Standing::Stale:
            return Finding::NotValid;
        case Standing::Active:
            return r->receive ? Finding::ActiveReceive : Finding::None;
        case Standing::Started:
            return r->receive ? Finding::ActivePersistentReceive : Finding::None;
        default:
            return Finding::None;
    }
}

void MPO_RequestRegistry::started(MPI_Request handle) {
    Record* r = find(handle);
    if (r && r->live > 0 && r->persistent) r->started = true;
}

bool MPO_RequestRegistry::completed(Record* r) {
    if (!r || r->live <= 0) return false;
    if (r->persistent) {
        r->started = false;
        return false;
    }
    --r->live;
    --m_live;
    if (r->live > 0) return false;
    r->overwrite = Overwrite();
    return true;
}

bool MPO_RequestRegistry::freed(MPI_Request handle) {
    Record* r = find(handle);
    if (!r || r->live <= 0) return false;
    if (!r->persistent) return completed(r);
    r->live = 0;
    r->started = false;
    r->overwrite = Overwrite();
    --m_live;
    return true;
}

void MPO_RequestRegistry::forgetStale() {
    for (auto it = m_records.begin(); it != m_records.end();) {
        if (it->second.live <= 0 && !it->second.shared)
            it = m_records.erase(it);
        else
            ++it;
    }
}

std::vector<MPO_RequestRegistry::Lost> MPO_RequestRegistry::lostRequests() const {
    std::vector<Lost> lost;
    for (const auto& entry : m_records)
        if (entry.second.live > 0 && entry.second.overwrite.callId != 0)
            lost.push_back({entry.first, entry.second.overwrite});
    std::sort(lost.begin(), lost.end(),
              [](const Lost& a, const Lost& b) { return std::less<MPI_Request>()(a.handle, b.handle); });
    return lost;
}

const char* MPO_RequestRegistry::intern(const char* file) {
    if (!file) return nullptr;
    const std::string_view name(file);
    auto it = m_files.find(name);
    if (it == m_files.end()) it = m_files.emplace(name).first;
    return it->c_str();
}

MPO_RequestRegistry::Slot* MPO_RequestRegistry::snapshot(const MPI_Request* requests, int count) {
    const size_t n = requests && count > 0 ? static_cast<size_t>(count) : 0;
    if (m_slots.size() < n) m_slots.resize(n);
    for (size_t i = 0; i < n; ++i) m_slots[i] = {requests[i], find(requests[i])};
    return m_slots.data();
}

void MPO_RequestRegistry::clear() {
    m_records.clear();
    m_live = 0;
    m_knowsShared = false;
}

}  // namespace MPO
