// The requests the application holds, keyed by the request handle's value:
// programs copy handles, return them from helpers and move them between
// arrays, so a request is what its handle says, wherever it is kept.  Each
// value keeps a record from the checked call that made it until it is
// handed out again.  A value the library hands to several requests at once
// (its one request for every communication that completed at once: a send
// that went out inline, anything with MPI_PROC_NULL, a collective on one
// process) counts them, and is never taken for a request that is gone.
// The record decides what each request call finds; the call families word
// the findings and keep the trackers.
#ifndef MPO_REQUESTREGISTRY_H
#define MPO_REQUESTREGISTRY_H

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "teplax_mpi.h"

namespace MPO {

class MPO_RequestRegistry {
public:
    // How a handle value stands.
    enum class Standing {
        Null,      // MPI_REQUEST_NULL
        Unseen,    // no checked call made it: made by a call the checker
                   // passes through, while checking was off, or the
                   // library's shared request
        Stale,     // a checked call made it, and it has been completed or
                   // freed since: using it again is erroneous
        Active,    // non-persistent, not yet completed
        Started,   // persistent and active
        Inactive,  // persistent, not started or completed again
    };

    // What a request call finds in the standing of one of its requests.
    enum class Finding {
        None,
        NotValid,                 // a stale request (90)
        IsNull,                   // MPI_REQUEST_NULL where a request must be (90)
        NotPersistent,            // start of a non-persistent request (92)
        StillActive,              // start of an active persistent request (91)
        ActiveReceive,            // free of an active receive (96)
        ActivePersistentReceive,  // free of a started persistent receive (97)
    };

    // Where an initiation wrote a new request over a variable that still
    // held this one: the call, its communicator and datatype, and its place.
    struct Overwrite {
        int callId = 0;  // 0: never overwritten
        MPI_Comm comm = MPI_COMM_NULL;
        MPI_Datatype datatype = MPI_DATATYPE_NULL;
        const char* file = nullptr;  // kept interned by the registry
        int line = 0;
    };

    struct Record {
        int live = 0;  // requests that hold the value now; 0: stale
        bool persistent = false;
        bool started = false;
        bool receive = false;
        bool shared = false;  // the library hands the value to several requests
                              // at once: never stale, never a receive
        Overwrite overwrite;
    };

    // One request of a completion call as it stood before the real call.
    struct Slot {
        MPI_Request handle;
        Record* record;  // null for MPI_REQUEST_NULL and unseen values
    };

    // A live request whose variable an initiation wrote over.
    struct Lost {
        MPI_Request handle;
        Overwrite overwrite;
    };

    static Standing standingOf(const Record* record, MPI_Request handle);
    Standing standing(MPI_Request handle) const { return standingOf(findIn(handle), handle); }
    Record* find(MPI_Request handle) { return const_cast<Record*>(findIn(handle)); }

    // A checked initiation succeeded and handed out this value.  A
    // non-persistent request on a value that is live already is one more
    // holder of a shared value; any other request starts the value's record
    // afresh.
    void created(MPI_Request handle, bool persistent, bool receive);
    // A value the library hands to many requests (learnt by asking it for a
    // request to MPI_PROC_NULL).
    void markShared(MPI_Request handle);
    bool knowsShared() const { return m_knowsShared; }
    // An initiation wrote now into a variable that held before: when before
    // was a live request, it may be lost (unless the program kept a copy,
    // which only its completion shows).
    void overwritten(MPI_Request before, MPI_Request now, const Overwrite& by);

    // The judgements before the real call.
    static Finding judgeStart(Standing standing);
    static Finding judgeCompletion(Standing standing);  // wait, test
    static Finding judgeCancel(Standing standing);
    static Finding judgeFree(const Record* record, MPI_Request handle);
    Finding judgeStart(MPI_Request handle) const { return judgeStart(standing(handle)); }
    Finding judgeCompletion(MPI_Request handle) const { return judgeCompletion(standing(handle)); }
    Finding judgeCancel(MPI_Request handle) const { return judgeCancel(standing(handle)); }
    Finding judgeFree(MPI_Request handle) const { return judgeFree(findIn(handle), handle); }

    // The transitions after the real call succeeded.  completed and freed
    // return true when the value's last live request is gone (the tracker's
    // free).
    void started(MPI_Request handle);
    bool completed(Record* record);
    bool completed(MPI_Request handle) { return completed(find(handle)); }
    bool freed(MPI_Request handle);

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
    // completed since, in ascending handle order.
    std::vector<Lost> lostRequests() const;
    // Requests live now (a shared value counts every request).
    long liveRequests() const { return m_live; }

    // A file name that stays valid for the rest of the process.
    const char* intern(const char* file);

    // The handles of a completion call as they stood before the real call,
    // in a buffer reused from call to call (one call at a time).
    Slot* snapshot(const MPI_Request* requests, int count);

    void clear();

private:
    const Record* findIn(MPI_Request handle) const;

    std::unordered_map<MPI_Request, Record> m_records;
    std::set<std::string, std::less<>> m_files;
    std::vector<Slot> m_slots;
    long m_live = 0;
    unsigned long m_switchedOff = 0;
    bool m_knowsShared = false;
};

}  // namespace MPO

#endif
