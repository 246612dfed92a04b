/*
 * Follows MPI requests by handle value from creation to completion or free, and judges whether a
 * start, wait, test, cancel or free may use one. Judging only reads a record's standing; after the
 * real call succeeds, created, started, cancelled, completed and freed move the record on. A value
 * held by several requests also has holders in lists, indexed by variable, and these must agree
 * with the live counts and the holder total. Overwritten variables mark a request as possibly lost
 * until something names it, and those marks feed two queues of changes for the debug server.
 */
#include "MPO_RequestRegistry.h"

#include <algorithm>

namespace MPO {

// The order of the tests matters: a null handle has no record, and a value with nothing live is
// settled before its kind is looked at. A shared value with live requests comes out as Active,
// since shared records are never persistent.
MPO_RequestRegistry::Standing MPO_RequestRegistry::standingOf(const Record* record, MPI_Request handle) {
    if (handle == MPI_REQUEST_NULL) return Standing::Null;
    if (!record) return Standing::Unknown;
    if (record->live <= 0) return record->shared ? Standing::SharedIdle : Standing::Stale;
    if (!record->persistent) return Standing::Active;
    return record->started ? Standing::Started : Standing::Inactive;
}

const MPO_RequestRegistry::Record* MPO_RequestRegistry::findIn(MPI_Request handle) const {
    if (handle == MPI_REQUEST_NULL) return nullptr;
    auto it = m_records.find(handle);
    return it == m_records.end() ? nullptr : &it->second;
}

// Takes back a lost mark. If the server was told, the handle is queued as gone so that it can be
// withdrawn; if not, the pending news is dropped and the server never hears of it.
void MPO_RequestRegistry::unmark(MPI_Request handle, Record& r) {
    if (!r.overwrite.marked()) return;
    if (r.overwrite.told)
        m_lostGone.push_back(handle);
    else
        m_lostNews.erase(handle);
    r.overwrite = Overwrite();
}

MPI_Request MPO_RequestRegistry::created(MPI_Request handle, bool persistent, bool receive, MPI_Request* variable) {
    return created(handle, persistent, receive, variable, Origin());
}

MPI_Request MPO_RequestRegistry::created(MPI_Request handle, bool persistent, bool receive, MPI_Request* variable,
                                         const Origin& made) {
    if (handle == MPI_REQUEST_NULL) return MPI_REQUEST_NULL;
    // Must come before the new holder is added: addHolder lists a request as held only if its
    // variable has no entry in m_byVariable.
    writtenOver(variable);
    Record& r = m_records[handle];
    r.serial = ++m_serial;
    // Example: value V is written into a, then into b. The first call starts a record with live 1
    // and returns V as key. The second finds it live, so share makes a's request the first holder
    // under V, and addHolder adds b's under a new key, 3 if it is the first ever made; live is
    // then 2.
    if (!persistent && !r.persistent && (r.shared || r.live > 0)) {
        // The library holds no two live requests in one object unless the
        // object stands for requests that are complete already.
        unmark(handle, r);
        // The request that held the value alone becomes its first holder,
        // under the key the tracker knows it by; written over when the new
        // one goes into its variable.
        if (!r.shared) share(handle, r, r.variable == variable ? nullptr : r.variable);
        r.variable = variable;
        return addHolder(handle, r, variable, MPI_REQUEST_NULL);
    }
    // The value starts afresh.  Had a persistent request still held it, that
    // one was freed where the checker could not see it; so were requests on
    // it as a shared value, were it handed to a persistent one.
    unmark(handle, r);
    // dropHolders leaves the live counts alone; the next statement takes all requests of the old
    // record off m_live at once, listed or not.
    if (r.shared && persistent) dropHolders(handle);
    m_live -= r.live > 0 ? r.live : 0;
    const bool shared = r.shared;
    const unsigned long serial = r.serial;
    r = Record();
    r.live = 1;
    r.persistent = persistent;
    r.shared = shared && !persistent;
    r.receive = receive && !r.shared;
    r.variable = variable;
    r.serial = serial;
    r.made = made;
    // The name is copied into the registry because the record may outlive the caller's string.
    // Without a line number the place counts as unknown and no name is kept.
    r.made.file = made.line != 0 ? intern(made.file) : nullptr;
    ++m_live;
    return handle;
}

// Even a null handle settles that the question was asked. A value without a record gets one here
// with nothing live, so that it stands as SharedIdle instead of Unknown. A persistent record is
// left as it is.
void MPO_RequestRegistry::markShared(MPI_Request handle) {
    m_knowsShared = true;
    if (handle == MPI_REQUEST_NULL) return;
    Record& r = m_records[handle];
    if (!r.persistent && !r.shared) share(handle, r, r.variable);
}

void MPO_RequestRegistry::share(MPI_Request handle, Record& r, MPI_Request* variable) {
    // Remembered before the count is reset. The request is taken out of both counts here because
    // addHolder counts it again.
    const bool live = r.live > 0;
    r.shared = true;
    r.receive = false;
    m_live -= r.live;
    r.live = 0;
    if (live) addHolder(handle, r, variable, handle);
}

void MPO_RequestRegistry::overwritten(MPI_Request before, MPI_Request now, const Overwrite& by) {
    // If the same value was written back, the variable still names it and nothing is lost. Shared
    // values are left out, as their holders follow overwritten variables instead.
    if (before == now || before == MPI_REQUEST_NULL) return;
    Record* r = find(before);
    if (!r || r->live <= 0 || r->shared) return;
    // An earlier mark goes first: one the server knows is queued as gone, and the new one then
    // counts as news with told false.
    unmark(before, *r);
    r->overwrite = by;
    r->overwrite.file = by.line != 0 ? intern(by.file) : nullptr;
    r->overwrite.told = false;
    if (r->overwrite.marked()) m_lostNews.insert(before);
}

MPO_RequestRegistry::Finding MPO_RequestRegistry::judgeStart(Standing standing) {
    switch (standing) {
        case Standing::Null:
            return Finding::IsNull;
        case Standing::Unknown:
            return Finding::Unknown;
        case Standing::Stale:
            return Finding::NotValid;
        case Standing::Active:
        // A shared value is never persistent, so starting it is wrong whether or not requests are
        // on it.
        case Standing::SharedIdle:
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
    switch (standing) {
        case Standing::Unknown:
            return Finding::Unknown;
        case Standing::Stale:
            return Finding::NotValid;
        // Includes SharedIdle: with no request left on it, the shared value still passes, where an
        // ordinary value would be Stale.
        default:
            return Finding::None;
    }
}

MPO_RequestRegistry::Finding MPO_RequestRegistry::judgeCancel(Standing standing) {
    switch (standing) {
        case Standing::Null:
            return Finding::IsNull;
        case Standing::Unknown:
            return Finding::Unknown;
        case Standing::Stale:
            return Finding::NotValid;
        default:
            return Finding::None;
    }
}

// Freeing an active send is legal (the message still goes out); an active
// receive freed leaves the program no way to know when its buffer is
// filled, unless it was cancelled: then the free completes it.
MPO_RequestRegistry::Finding MPO_RequestRegistry::judgeFree(const Record* r, MPI_Request handle) {
    switch (standingOf(r, handle)) {
        case Standing::Null:
            return Finding::IsNull;
        case Standing::Unknown:
            return Finding::Unknown;
        case Standing::Stale:
            return Finding::NotValid;
        case Standing::Active:
            // r is not null here, since a missing record is judged Unknown. Shared values have
            // receive cleared, so freeing one is never reported.
            return r->receive && !r->cancelled ? Finding::ActiveReceive : Finding::None;
        case Standing::Started:
            return r->receive && !r->cancelled ? Finding::ActivePersistentReceive : Finding::None;
        default:
            return Finding::None;
    }
}

void MPO_RequestRegistry::started(MPI_Request handle) {
    Record* r = find(handle);
    if (!r || r->live <= 0) return;
    // Any live request named by the call loses its mark, even one that is not persistent and
    // cannot be started.
    unmark(handle, *r);
    if (!r->persistent) return;
    r->started = true;
    // A cancel counts for one activation only; kept longer, it would hide the free of a receive
    // that was started again.
    r->cancelled = false;
}

void MPO_RequestRegistry::cancelled(MPI_Request handle) {
    Record* r = find(handle);
    // One record stands for all requests on a shared value, so a cancel of one of them cannot be
    // noted there.
    if (r && r->live > 0 && !r->shared) r->cancelled = true;
}

MPI_Request MPO_RequestRegistry::completed(Record* r, MPI_Request handle, MPI_Request* variable) {
    if (!r || r->live <= 0) return MPI_REQUEST_NULL;
    if (r->shared) return takeHolder(handle, *r, variable);
    unmark(handle, *r);
    // Completion only makes a persistent request inactive: it stays live, and no key is returned
    // because the tracker has no free to record yet. That comes from freed.
    if (r->persistent) {
        r->started = false;
        return MPI_REQUEST_NULL;
    }
    --r->live;
    --m_live;
    return r->live > 0 ? MPI_REQUEST_NULL : handle;
}

MPI_Request MPO_RequestRegistry::freed(MPI_Request handle, MPI_Request* variable) {
    Record* r = find(handle);
    if (!r || r->live <= 0) return MPI_REQUEST_NULL;
    // For a non-persistent request a free ends it just as completion does, including the choice of
    // holder on a shared value.
    if (!r->persistent) return completed(r, handle, variable);
    unmark(handle, *r);
    r->live = 0;
    r->started = false;
    --m_live;
    return handle;
}

void MPO_RequestRegistry::writtenOver(MPI_Request* variable) {
    if (m_byVariable.empty() || !variable) return;
    auto it = m_byVariable.find(variable);
    if (it == m_byVariable.end()) return;
    // Copied because the erase destroys the map entry it came from.
    const Where where = it->second;
    m_byVariable.erase(it);
    // A claimed holder is already complete and off the live counts, so only its place and key go.
    // A held one is still live and moves to the end of the written-over list; splice keeps its
    // iterator valid.
    if (where.claimed)
        dropClaimed(where.at);
    else
        where.shared->writtenOver.splice(where.shared->writtenOver.end(), where.shared->held, where.at);
}

// Adds one live request to a shared value and returns its tracker key. A null key asks for a new
// one; share passes the handle itself for the first holder.
MPI_Request MPO_RequestRegistry::addHolder(MPI_Request value, Record& r, MPI_Request* variable, MPI_Request key) {
    // m_byVariable keeps pointers to this entry. They survive later insertions into the map, but
    // not its erasure, so dropHolders removes them first.
    SharedValue& s = m_shared[value];
    ++r.live;
    ++m_live;
    // At the limit, the oldest claimed holder gives up its place, since its request is complete.
    // Its variable's entry is erased only if it still points to this very holder.
    if (m_holders >= kMaxHolders && !m_claimed.empty()) {
        auto claimed = m_byVariable.find(m_claimed.front().variable);
        if (claimed != m_byVariable.end() && claimed->second.claimed && claimed->second.at == m_claimed.begin())
            m_byVariable.erase(claimed);
        dropClaimed(m_claimed.begin());
    }
    // Still full: the request stays in the live counts but gets no holder, and the null result
    // keeps it out of the tracker.
    if (m_holders >= kMaxHolders) {
        if (key != MPI_REQUEST_NULL) releaseKey(key);
        ++s.unlisted;
        ++m_unlisted;
        return MPI_REQUEST_NULL;
    }
    if (key == MPI_REQUEST_NULL) key = newKey();
    ++m_holders;
    // With no variable, or one already taken by another holder, the request can only be completed
    // through a copy.
    if (variable && !m_byVariable.count(variable)) {
        s.held.push_back({value, variable, key});
        m_byVariable[variable] = {&s, false, std::prev(s.held.end())};
    } else {
        s.writtenOver.push_back({value, variable, key});
    }
    return key;
}

// Expects a live count above zero, which completed checks. A variable that belongs to another
// shared value is treated like a copy.
MPI_Request MPO_RequestRegistry::takeHolder(MPI_Request value, Record& r, MPI_Request* variable) {
    SharedValue& s = m_shared[value];
    auto it = variable ? m_byVariable.find(variable) : m_byVariable.end();
    if (it != m_byVariable.end() && it->second.shared == &s) {
        const Where where = it->second;
        m_byVariable.erase(it);
        if (!where.claimed) {
            const MPI_Request key = where.at->key;
            s.held.erase(where.at);
            --m_holders;
            // The key may be handed out by the next newKey, so the caller has to record its free
            // before another request is created.
            releaseKey(key);
            --r.live;
            --m_live;
            return key;
        }
        // Completed through a copy before: either this completion is that
        // request's second, or the copy was of another request, which then
        // is complete now.  Taking the other one is never wrong about a
        // correct program.
        dropClaimed(where.at);
    }
    return claimOldest(r, s);
}

// Example: a holds V and b holds 3, both live. Completing through a copy claims a's holder and
// returns V, leaving live at 1. Completing through a then drops that claim and claims b's holder,
// returning 3 with live at 0.
MPI_Request MPO_RequestRegistry::claimOldest(Record& r, SharedValue& s) {
    if (!s.writtenOver.empty()) {
        const MPI_Request key = s.writtenOver.front().key;
        s.writtenOver.pop_front();
        --m_holders;
        releaseKey(key);
        --r.live;
        --m_live;
        return key;
    }
    if (!s.held.empty()) {
        const Holders::iterator oldest = s.held.begin();
        m_claimed.splice(m_claimed.end(), s.held, oldest);
        // The holder stays listed and keeps its key, so m_holders does not change; only the live
        // counts drop. The entry now points into m_claimed.
        m_byVariable[oldest->variable] = {&s, true, oldest};
        --r.live;
        --m_live;
        return oldest->key;
    }
    // What remains are requests beyond the limit. They leave the counts, but have no key to
    // return.
    if (s.unlisted > 0) {
        --s.unlisted;
        --m_unlisted;
        --r.live;
        --m_live;
    }
    return MPI_REQUEST_NULL;
}

void MPO_RequestRegistry::dropHolders(MPI_Request value) {
    auto shared = m_shared.find(value);
    if (shared == m_shared.end()) return;
    SharedValue& s = shared->second;
    for (Holders* list : {&s.held, &s.writtenOver})
        for (const Holder& h : *list) {
            // Only held requests own their variable's entry; for a written-over one, the entry may
            // belong to a newer request.
            if (h.variable && list == &s.held) m_byVariable.erase(h.variable);
            releaseKey(h.key);
            --m_holders;
        }
    // Claimed holders of all values share one list, so it is searched for those of this value.
    for (auto it = m_claimed.begin(); it != m_claimed.end();) {
        if (it->value != value) {
            ++it;
            continue;
        }
        m_byVariable.erase(it->variable);
        releaseKey(it->key);
        --m_holders;
        it = m_claimed.erase(it);
    }
    m_unlisted -= s.unlisted;
    m_shared.erase(shared);
}

void MPO_RequestRegistry::dropClaimed(Holders::iterator at) {
    releaseKey(at->key);
    m_claimed.erase(at);
    --m_holders;
}

// Keys of their own for the requests on a shared value: odd numbers, which
// no request object of the library has as its address.
MPI_Request MPO_RequestRegistry::newKey() {
    if (!m_freeKeys.empty()) {
        const MPI_Request key = m_freeKeys.back();
        m_freeKeys.pop_back();
        return key;
    }
    return reinterpret_cast<MPI_Request>(2 * ++m_nextKey + 1);
}

void MPO_RequestRegistry::releaseKey(MPI_Request key) {
    // An even key is a library handle used as first holder's key and must not be given to another
    // request.
    if (reinterpret_cast<uintptr_t>(key) & 1) m_freeKeys.push_back(key);
}

void MPO_RequestRegistry::forgetStale() {
    for (auto it = m_records.begin(); it != m_records.end();) {
        if (it->second.live <= 0 && !it->second.shared)
            it = m_records.erase(it);
        else
            ++it;
    }
}

// Lists told and untold requests alike and changes nothing. Sorting gives a stable order, which
// the hash map lacks; std::less orders unrelated pointers where a plain comparison need not.
std::vector<MPO_RequestRegistry::Lost> MPO_RequestRegistry::lostRequests() const {
    std::vector<Lost> lost;
    for (const auto& entry : m_records)
        if (entry.second.live > 0 && entry.second.overwrite.marked())
            lost.push_back({entry.first, entry.second.made, entry.second.overwrite});
    std::sort(lost.begin(), lost.end(),
              [](const Lost& a, const Lost& b) { return std::less<MPI_Request>()(a.handle, b.handle); });
    return lost;
}

std::vector<MPO_RequestRegistry::Lost> MPO_RequestRegistry::takeLostNews() {
    std::vector<Lost> news;
    for (const MPI_Request handle : m_lostNews) {
        Record* r = find(handle);
        if (!r || r->live <= 0 || !r->overwrite.marked() || r->overwrite.told) continue;
        // Set before the copy is made, so the returned entry says so too. From here on, unmark
        // reports the request as gone.
        r->overwrite.told = true;
        news.push_back({handle, r->made, r->overwrite});
    }
    m_lostNews.clear();
    std::sort(news.begin(), news.end(),
              [](const Lost& a, const Lost& b) { return std::less<MPI_Request>()(a.handle, b.handle); });
    return news;
}

std::vector<MPI_Request> MPO_RequestRegistry::takeLostGone() {
    std::vector<MPI_Request> gone;
    gone.swap(m_lostGone);
    return gone;
}

const char* MPO_RequestRegistry::intern(const char* file) {
    if (!file) return nullptr;
    const std::string_view name(file);
    // The lookup compares string views, so a known name needs no new string. Set elements do not
    // move and clear leaves the set alone, which keeps returned pointers valid.
    auto it = m_files.find(name);
    if (it == m_files.end()) it = m_files.emplace(name).first;
    return it->c_str();
}

MPO_RequestRegistry::Slot* MPO_RequestRegistry::snapshot(const MPI_Request* requests, int count, unsigned level) {
    // Growing the outer vector moves the inner ones without moving their elements, so the slots of
    // an enclosing call stay valid while a nested call takes its own level.
    if (m_slots.size() <= level) m_slots.resize(level + 1);
    std::vector<Slot>& slots = m_slots[level];
    const size_t n = requests && count > 0 ? static_cast<size_t>(count) : 0;
    // Buffers only grow. Entries past count may be left from an earlier call and must not be read.
    if (slots.size() < n) slots.resize(n);
    for (size_t i = 0; i < n; ++i) {
        Record* r = find(requests[i]);
        // The record pointer outlasts insertions into m_records, but not forgetStale or clear. A
        // handle given twice yields two slots with the same record.
        slots[i] = {requests[i], r};
        if (r) unmark(requests[i], *r);
    }
    return slots.data();
}

// The serial counter goes on, so serials noted before remain smaller than those of new records.
// Interned names, slot buffers and the count of switch-offs are kept too.
void MPO_RequestRegistry::clear() {
    m_records.clear();
    m_shared.clear();
    m_byVariable.clear();
    m_claimed.clear();
    m_holders = 0;
    m_freeKeys.clear();
    m_nextKey = 0;
    m_lostNews.clear();
    m_lostGone.clear();
    m_live = 0;
    m_unlisted = 0;
    m_knowsShared = false;
}

}  // namespace MPO
