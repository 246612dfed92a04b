/*
 * Judges the requests that a call receives and keeps the registry and the request tracker in step
 * with what the real call did to them. judgeRequests takes a snapshot before the real call, turns
 * each request's standing into a finding through the caller's judge and settle, and reports it.
 * After the call, retire compares that same snapshot with the variables to see what completed.
 * Requests from passed-through calls enter by enterPassedRequest instead. The registry in
 * MPO_Space is shared by all of these paths, and s_nesting tells the snapshots of nested calls
 * apart.
 */
#include "MPO_Requestcall.h"

#include <cstring>

#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-profile-state.h"

namespace MPO {

namespace {

// One finding in its two phrasings: reportElement uses element, reportSingle uses single. A code
// of ERR_SUCCESS means there is nothing to report, and both return before they build any text.
struct Wording {
    MPO_MSG_TYPE type;
    TEPLAX_ERR_CODES code;
    const char* element;  // between "Request <i>" and the line end
    const char* single;   // after the call name
};

Wording wordingOf(MPO_RequestRegistry::Finding finding) {
    using F = MPO_RequestRegistry::Finding;
    switch (finding) {
        case F::NotValid:
        case F::NotMade:
            return {MPO_MSG_TYPE_ERROR, ERR_REQUEST_NOT_VALID, " does not exist, is not / no more valid! ",
                    ": Request does not exist, is not / no more valid! "};
        case F::IsNull:
            return {MPO_MSG_TYPE_ERROR, ERR_REQUEST_NOT_VALID, " is MPI_REQUEST_NULL! ", ": Request is MPI_REQUEST_NULL! "};
        case F::NotPersistent:
            return {MPO_MSG_TYPE_ERROR, ERR_REQUEST_NOT_PERSISTENT, " is no persistent request! ",
                    ": Request is no persistent request! "};
        case F::StillActive:
            return {MPO_MSG_TYPE_ERROR, ERR_REQUEST_STILL_IN_USE, " is persistent request, but still active! ",
                    ": Request is persistent request, but still active! "};
        // The two active-receive warnings have wording for reportSingle only. Through
        // reportElement the line would end right after the request's number.
        case F::ActiveReceive:
            return {MPO_MSG_TYPE_WARNING, WARN_REQUEST_NONPERSISTENT_ACTIVE, "", ": Active non-persistent request! "};
        case F::ActivePersistentReceive:
            return {MPO_MSG_TYPE_WARNING, WARN_REQUEST_PERSISTENT_ACTIVE, "", ": Active persistent request! "};
        default:
            return {MPO_MSG_TYPE_INFORMATION, ERR_SUCCESS, "", ""};
    }
}

}  // namespace

// The library's shared request, learnt once: it is what a send to
// MPI_PROC_NULL gets.  The calls the checker passes through hand it out
// too, so it must never count as a request that is gone.
MPO_RequestRegistry& MPO_Requestcall::registry() {
    MPO_RequestRegistry& requests = MPO_Space::our_requests;
    requests.followSwitch(MPO_switched_off_count);
    if (!requests.knowsShared()) {
        char nothing = 0;
        MPI_Request shared = MPI_REQUEST_NULL;
        // The PMPI entry keeps this probe out of the checker's own calls. The value must be marked
        // before PMPI_Wait, which sets the variable to MPI_REQUEST_NULL. If the send fails,
        // MPI_REQUEST_NULL is marked and there is nothing to wait for.
        if (PMPI_Isend(&nothing, 0, MPI_BYTE, MPI_PROC_NULL, 0, MPI_COMM_SELF, &shared) != MPI_SUCCESS)
            shared = MPI_REQUEST_NULL;
        requests.markShared(shared);
        if (shared != MPI_REQUEST_NULL) PMPI_Wait(&shared, MPI_STATUS_IGNORE);
    }
    return requests;
}

unsigned MPO_Requestcall::s_nesting = 0;

// The depth goes up before the call runs, so judgeRequests inside it asks for a snapshot at its
// own depth while the outer call still needs its snapshot for retire. The decrement must match on
// every way out.
int MPO_Requestcall::followHandles(const RealFunction&) {
    const checks::Silence silence;
    ++s_nesting;
    const int rc = callNativeMPI();
    --s_nesting;
    return rc;
}

void MPO_Requestcall::enterPassedRequest(MPI_Request* variable, MPI_Request before, unsigned long since,
                                         const char* name) {
    if (!variable || *variable == MPI_REQUEST_NULL) return;
    const MPI_Request made = *variable;
    MPO_RequestRegistry& requests = registry();
    const MPO_RequestRegistry::Record* known = requests.find(made);
    // With since = 40, a live record of serial 41 was entered during the call and is left alone.
    // One of serial 38 is older: the library has handed the same value out again, so it is entered
    // as a new request.
    if (known && known->serial > since && known->live > 0) return;
    MPO_RequestRegistry::Origin origin;
    origin.passedName = name;
    const MPI_Request key = requests.created(made, false, std::strcmp(name, "MPI_Imrecv") == 0, variable, origin);
    // The variable held another request that the call has just written over. The new one is
    // entered first, then the registry is told which value replaced which.
    if (before != made && before != MPI_REQUEST_NULL) {
        MPO_RequestRegistry::Overwrite by;
        by.passedName = name;
        requests.overwritten(before, made, by);
    }
    if (key != MPI_REQUEST_NULL) our_request_traces->addAndSetCreation(key, MPO_SourceLocation());
}

namespace {

// The slots of the library's table of requests with a Fortran handle that
// handedToFortran searches: far more than a program holds at one time.
const int kFortranSlots = 1 << 16;

// Whether the library holds the request for its Fortran interface, which
// makes requests without the checker (C code takes them over with
// MPI_Request_f2c).  Only handle values are compared: nothing is read of
// the value in question, which may be no request at all.  The library
// answers a null pointer for a slot it does not hold, so 0 (what a static,
// calloc'd or zeroed variable holds) is never one of its requests.
bool handedToFortran(MPI_Request handle) {
    if (handle == nullptr) return false;
    // A miss costs all 65536 lookups, so settle asks this last, for an unknown value while every
    // call was followed.
    for (int slot = 0; slot < kFortranSlots; ++slot)
        if (PMPI_Request_f2c(slot) == handle) return true;
    return false;
}

}  // namespace

// Only Unknown is decided here; other findings pass through and leave refused as it was. Unknown
// becomes either None or NotMade, and NotMade is the one outcome that sets refused.
MPO_RequestRegistry::Finding MPO_Requestcall::settle(MPO_RequestRegistry::Finding finding, MPI_Request handle) {
    using F = MPO_RequestRegistry::Finding;
    if (finding != F::Unknown) return finding;
    if (!registry().allFollowed() || handedToFortran(handle)) return F::None;
    refused = true;
    return F::NotMade;
}

int MPO_Requestcall::refuseRequests() { return checks::refuseArgument(MPI_ERR_REQUEST); }

int MPO_Requestcall::checkCountOfRequests(int count, const MPI_Request* requests) {
    if (count > 0) {
        const int id = getId();
        // These calls take a single request, so the pointer message names the argument "request"
        // rather than "array_of_requests".
        const bool one = id == MPO_CALL_ID_WAIT || id == MPO_CALL_ID_TEST || id == MPO_CALL_ID_START ||
                         id == MPO_CALL_ID_CANCEL || id == MPO_CALL_ID_REQUEST_FREE;
        return checks::checkPointer(*this, requests, one ? "request" : "array_of_requests", {});
    }
    // A negative count also gives ERR_SUCCESS when the error gate is closed, so success does not
    // prove count >= 0. judgeRequests and retire therefore guard against it themselves.
    if (count == 0 || !checks::gateOpen(MPO_MSG_TYPE_ERROR)) return ERR_SUCCESS;
    std::stringstream text;
    text << checks::labelOf(MPO_MSG_TYPE_ERROR) << getCallname() << ": count of requests = " << count << " less than 0!"
         << "\n";
    return checks::report(*this, MPO_MSG_TYPE_ERROR, ERR_REQUEST_COUNT_NEGATIVE, text);
}

int MPO_Requestcall::reportElement(MPO_RequestRegistry::Finding finding, int i, MPI_Request handle) {
    const Wording w = wordingOf(finding);
    if (w.code == ERR_SUCCESS || !checks::gateOpen(w.type)) return ERR_SUCCESS;
    std::stringstream text;
    text << checks::labelOf(w.type) << getCallname() << ": Request " << i << w.element << "\n";
    printHistory(handle, text, "request[" + std::to_string(i) + "]");
    return checks::report(*this, w.type, w.code, text);
}

int MPO_Requestcall::reportSingle(MPO_RequestRegistry::Finding finding, MPI_Request handle) {
    const Wording w = wordingOf(finding);
    if (w.code == ERR_SUCCESS || !checks::gateOpen(w.type)) return ERR_SUCCESS;
    std::stringstream text;
    text << checks::labelOf(w.type) << getCallname() << w.single << "\n";
    printHistory(handle, text, "request");
    return checks::report(*this, w.type, w.code, text);
}

void MPO_Requestcall::printHistory(MPI_Request handle, std::ostream& os, const std::string& name) {
    if (handle != MPI_REQUEST_NULL && MPO_Space::our_request_traces)
        MPO_Space::our_request_traces->findAndPrintTraceNamed(handle, os, name);
}

MPO_Requestcall::Slot* MPO_Requestcall::judgeRequests(const MPI_Request* requests, int count, Judge judge) {
    Slot* slots = registry().snapshot(requests, count, s_nesting);
    // A null array or a count of -1 gives n = 0: the loop is skipped and the snapshot is still
    // returned.
    const int n = requests && count > 0 ? count : 0;
    for (int i = 0; i < n; ++i) {
        const MPO_RequestRegistry::Finding f =
            settle(judge(MPO_RequestRegistry::standingOf(slots[i].record, slots[i].handle)), slots[i].handle);
        if (f != MPO_RequestRegistry::Finding::None) reportElement(f, i, slots[i].handle);
    }
    return slots;
}

void MPO_Requestcall::retire(const Slot* before, const MPI_Request* now, int count, Completed completed) {
    using Standing = MPO_RequestRegistry::Standing;
    if (!before || !now || count <= 0) return;
    // Taken directly, not through registry(), so this step does not run followSwitch between the
    // snapshot and its use.
    MPO_RequestRegistry& registered = MPO_Space::our_requests;
    for (int i = 0; i < count; ++i) {
        const Slot& s = before[i];
        // With A and B before and MPI_REQUEST_NULL and B now, only position 0 goes on; B is still
        // pending. A slot without a record has nothing to retire.
        if (!s.record || now[i] == s.handle) continue;
        if (MPO_RequestRegistry::standingOf(s.record, s.handle) != Standing::Active) continue;
        const MPI_Request key = registered.completed(s.record, s.handle, const_cast<MPI_Request*>(now + i));
        if (key != MPI_REQUEST_NULL) our_request_traces->findAndSetFree(key, getSourceLocation());
    }
    // A persistent request keeps its handle in the variable when it completes, so the comparison
    // above cannot see it and the caller must name the positions. The returned key is ignored:
    // completion records no free in the tracker.
    auto inactivate = [&](int i) {
        const Slot& s = before[i];
        if (s.record && MPO_RequestRegistry::standingOf(s.record, s.handle) == Standing::Started)
            registered.completed(s.record, s.handle, const_cast<MPI_Request*>(now + i));
    };
    if (completed.all) {
        for (int i = 0; i < count; ++i) inactivate(i);
        return;
    }
    if (!completed.listed) return;
    // The list is cut to count entries, and a negative n lists nothing. With count = 4 and listed
    // positions 2, -1 and 7, only 2 is made inactive.
    const int n = completed.n < count ? completed.n : count;
    for (int k = 0; k < n; ++k)
        if (completed.listed[k] >= 0 && completed.listed[k] < count) inactivate(completed.listed[k]);
}

}  // namespace MPO
