// The requests the application holds, keyed by the request handle's value:
// programs copy handles, return them from helpers and move them between
// arrays, so a request is what its handle says, wherever it is kept.  Each
// value keeps a record from the call that made it (checked, or passed
// through) until it is handed out again.  A value the library hands to
// several requests at once (its one request for every communication that
// completed at once: a send that went out inline, anything with
// MPI_PROC_NULL, a collective on one process) keeps one holder per request
// made with it: the variable it was written into and its key in the
// request tracker; a completion or free through a variable takes that
// variable's holder, one through a copy takes the oldest holder.  The
// record decides what each request call finds; the call families word the
// findings and keep the trackers.
#ifndef MPO_REQUESTREGISTRY_H
#define MPO_REQUESTREGISTRY_H

#include <cstddef>
#include <cstdint>
#include <list>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "teplax_mpi.h"

namespace MPO {

class MPO_RequestRegistry {
public:
    // How a handle value stands.
    enum class Standing {
        Null,        // MPI_REQUEST_NULL
        Unknown,     // no followed call made it: made while checking was
                     // off, or never made at all (an unset variable)
        Stale,       // made, and completed or freed since: using it again
                     // is erroneous
        SharedIdle,  // the library's shared value with no request on it
        Active,      // non-persistent, not yet completed
        Started,     // persistent and active
        Inactive,    // persistent, not started or completed again
    };

    // What a request call finds in the standing of one of its requests.
    enum class Finding {
        None,
        NotValid,                 // a stale request (90)
        NotMade,                  // a value no call made, while every call
                                  // that makes requests was followed (90);
                                  // the library would follow it
        Unknown,                  // a value no followed call made; what it
                                  // means depends on allFollowed()
        IsNull,                   // MPI_REQUEST_NULL where a request must be (90)
        NotPersistent,            // start of a non-persistent request (92)
        StillActive,              // start of an active persistent request, or
                                  // of one the same call starts before (91);
                                  // the call is refused
        ActiveReceive,            // free of an active receive (96)
        ActivePersistentReceive,  // free of a started persistent receive (97)
    };

    // Where an initiation wrote a new request over a variable that still
    // held this one: the call (a checked one by its id, a passed-through
    // one by its name), its communicator and datatype, and its place.
    struct Overwrite {
        int callId = 0;                  // 0 with no name: never overwritten
        const char* passedName = nullptr;  // a passed-through call
        MPI_Comm comm = MPI_COMM_NULL;
        MPI_Datatype datatype = MPI_DATATYPE_NULL;
        const char* file = nullptr;  // kept interned by the registry
        int line = 0;
        bool told = false;  // the debug server holds this finding
        bool marked() const { return callId != 0 || passedName != nullptr; }
    };

    // The call that made a request (a checked one by its id, a
    // passed-through one by its name) and its place.
    struct Origin {
        int callId = 0;
        const char* passedName = nullptr;
        const char* file = nullptr;  // kept interned by the registry
        int line = 0;
    };

    struct Record {
        int live = 0;  // requests that hold the value now; 0: stale
        bool persistent = false;
        bool started = false;
        bool receive = false;
        bool cancelled = false;  // MPI_Cancel named it since it was made or
                                 // last started
        bool shared = false;  // the library hands the value to several requests
                              // at once: never stale, never a receive
        MPI_Request* variable = nullptr;  // where the last request was written
        unsigned long serial = 0;         // when it was made (serial())
        Origin made;                      // of the request that holds it alone
        Overwrite overwrite;
    };

    // One request of a completion call as it stood before the real call.
    struct Slot {
        MPI_Request handle;
        Record* record;  // null for MPI_REQUEST_NULL and unknown values
    };

    // A live request whose variable an initiation wrote over: the call that
    // made it, and the one that wrote over it.
    struct Lost {
        MPI_Request handle;
        Origin made;
        Overwrite overwrite;
    };

    // The most requests on shared values that keep a holder; more are
    // counted only (unlisted()).
    static const size_t kMaxHolders = 1 << 16;

    static Standing standingOf(const Record* record, MPI_Request handle);
    Standing standing(MPI_Request handle) const { return standingOf(findIn(handle), handle); }
    Record* find(MPI_Request handle) { return const_cast<Record*>(findIn(handle)); }

    // A call succeeded and wrote this value into variable (which may be
    // null).  A non-persistent request on a shared value, or on a value
    // that is live already, is one more holder of a shared value; any other
    // request starts the value's record afresh.  Returns the key under which
    // the request tracker records its creation (the handle, or a key of its
    // own for a further request on a shared value; MPI_REQUEST_NULL for
    // none).  made: the call that made it.
    MPI_Request created(MPI_Request handle, bool persistent, bool receive, MPI_Request* variable,
                        const Origin& made);
    MPI_Request created(MPI_Request handle, bool persistent, bool receive, MPI_Request* variable);
    // A value the library hands to many requests (learnt by asking it for a
    // request to MPI_PROC_NULL).
    void markShared(MPI_Request handle);
    bool knowsShared() const { return m_knowsShared; }
    // An initiation wrote now into a variable that held before: when before
    // was a live request, it may be lost (unless the program kept a copy,
    // which only a call that names it shows).
    void overwritten(MPI_Request before, MPI_Request now, const Overwrite& by);
    // A request call names the value: a request it holds is not lost.
    void named(MPI_Request handle) {
        if (Record* r = find(handle)) unmark(handle, *r);
    }
    // The number of records made so far: a request made by a call from the
    // time serial() returned on has a record of a larger serial.
    unsigned long serial() const { return m_serial; }

    // The judgements before the real call.
    static Finding judgeStart(Standing standing);
    static Finding judgeCompletion(Standing standing);  // wait, test
    static Finding judgeCancel(Standing standing);
    static Finding judgeFree(const Record* record, MPI_Request handle);
    Finding judgeStart(MPI_Request handle) const { return judgeStart(standing(handle)); }
    Finding judgeCompletion(MPI_Request handle) const { return judgeCompletion(standing(handle)); }
    Finding judgeCancel(MPI_Request handle) const { return judgeCancel(standing(handle)); }
    Finding judgeFree(MPI_Request handle) const { return judgeFree(findIn(handle), handle); }

    // Whether every call of the run that makes requests was followed (the
    // application never switched checking off): then a value without a
    // record is one that no call made.
    bool allFollowed() const { return m_switchedOff == 0; }

    // The transitions after the real call succeeded.  completed and freed
    // take the request through variable (where the call found it) and
    // return the tracker key whose free is to be recorded, MPI_REQUEST_NULL
    // for none.
    void started(MPI_Request handle);
    // MPI_Cancel succeeded on the value: freeing the request is how the
    // program may complete it.
    void cancelled(MPI_Request handle);
    MPI_Request completed(Record* record, MPI_Request handle, MPI_Request* variable);
    MPI_Request completed(MPI_Request handle, MPI_Request* variable) { return completed(find(handle), handle, variable); }
    MPI_Request freed(MPI_Request handle, MPI_Request* variable);

    // Requests made while checking was off may reuse stale values, which are
    // then no longer stale but unknown: called when checking was switched
    // off since the last request call.  Shared values stay known.
    void forgetStale();
    // forgetStale once for every time checking was switched off.
    void followSwitch(unsigned long switchedOff) {
        if (switchedOff != m_switchedOff) {
            m_switchedOff = switchedOff;
            forgetStale();
        }
    }

    // The live requests that an initiation wrote over and that nothing has
    // named since, in ascending handle order.
    std::vector<Lost> lostRequests() const;
    // Whether the lost requests changed since the debug server was last
    // told of them (takeLostNews, takeLostGone).
    bool lostChanged() const { return !m_lostNews.empty() || !m_lostGone.empty(); }
    // The lost requests the server is not told of yet, in ascending handle
    // order, from now on counted as told.
    std::vector<Lost> takeLostNews();
    // The requests the server was told were lost and that are not lost any
    // more.
    std::vector<MPI_Request> takeLostGone();

    // Requests live now (a shared value counts every request).
    long liveRequests() const { return m_live; }
    // Live requests on shared values that have no holder (beyond
    // kMaxHolders): they have no record in the request tracker.
    long unlisted() const { return m_unlisted; }

    // A file name that stays valid for the rest of the process.
    const char* intern(const char* file);

    // The handles of a completion call as they stood before the real call,
    // in a buffer reused from call to call; level is how deep the call is
    // nested in other request calls (from callbacks that the library runs
    // inside them), each level having a buffer of its own.
    Slot* snapshot(const MPI_Request* requests, int count, unsigned level = 0);

    void clear();

private:
    // A request on a shared value.  Those still in the variable they were
    // written into are found by it (m_byVariable); those whose variable
    // took another request since ("written over") only a copy can complete;
    // a claimed one was completed through a copy while its variable still
    // holds the handle, so that a completion through that variable is the
    // same request's.
    struct Holder {
        MPI_Request value;
        MPI_Request* variable;
        MPI_Request key;
    };
    using Holders = std::list<Holder>;
    struct SharedValue {
        Holders held;         // in their variable, oldest first
        Holders writtenOver;  // oldest first
        long unlisted = 0;
    };
    struct Where {
        SharedValue* shared;
        bool claimed;
        Holders::iterator at;
    };

    const Record* findIn(MPI_Request handle) const;
    void unmark(MPI_Request handle, Record& r);
    // The value turns out to be shared: the request that held it alone, if
    // any, becomes its first holder, in variable.
    void share(MPI_Request handle, Record& r, MPI_Request* variable);
    // The variable takes another request: its holder, if any, is written
    // over (or, claimed, goes).
    void writtenOver(MPI_Request* variable);
    MPI_Request addHolder(MPI_Request value, Record& r, MPI_Request* variable, MPI_Request key);
    // A completion or free of a request on a shared value through variable.
    MPI_Request takeHolder(MPI_Request value, Record& r, MPI_Request* variable);
    // A completion through a copy: the oldest request written over, else the
    // oldest held one (then claimed).
    MPI_Request claimOldest(Record& r, SharedValue& s);
    void dropClaimed(Holders::iterator at);
    // Every request on the value goes (the value is no longer shared).
    void dropHolders(MPI_Request value);
    MPI_Request newKey();
    void releaseKey(MPI_Request key);

    std::unordered_map<MPI_Request, Record> m_records;
    std::unordered_map<MPI_Request, SharedValue> m_shared;
    std::unordered_map<MPI_Request*, Where> m_byVariable;
    Holders m_claimed;  // oldest first
    size_t m_holders = 0;
    std::vector<MPI_Request> m_freeKeys;
    uintptr_t m_nextKey = 0;
    std::set<std::string, std::less<>> m_files;
    std::vector<std::vector<Slot>> m_slots;
    std::unordered_set<MPI_Request> m_lostNews;
    std::vector<MPI_Request> m_lostGone;
    long m_live = 0;
    long m_unlisted = 0;
    unsigned long m_serial = 0;
    unsigned long m_switchedOff = 0;
    bool m_knowsShared = false;
};

}  // namespace MPO

#endif
