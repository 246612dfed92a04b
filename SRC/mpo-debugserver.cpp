#include "mpo-debugserver.h"

#include "MPO_LostRequestNotice.h"

#include "MPO_ReturnCounters.h"

#include <sched.h>

#include <cassert>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "Factory.h"
#include "MPO_Callobject.h"
#include "MPO_LogFile.h"
#include "MPO_OutputFile.h"
#include "mpo-envvar.h"
#include "mpo-messenger.h"
#include "mpo-serverlog.h"

namespace MPO {

DebugServer::DebugServer(Messenger& channel) : my_channel(channel) {
    initLogFile();
    setAndPrintEnvironment();
    setErrorMessages();
    logThreadSyncInfo();
}

DebugServer::~DebugServer() {
    delete my_log;
    my_log = nullptr;
}

int DebugServer::initLogFile() {
    my_log = createServerLog(LOGFILE_TYPE, *this);
    return 0;
}

void DebugServer::log(MPO_MsgObject& msg) const {
    if (!my_log) return;
    my_log->getMsg(msg);
    logged_since_sync = true;
}

// A pass that logged a finding (or a message of the server's own) hands it
// to the file at its end; trace notes alone go there at most a millisecond
// later, so that a stream of quick calls costs one write per millisecond
// rather than one per call.  Idle passes keep looking at the clock, so no
// note waits longer while the server runs.
void DebugServer::syncLog() {
    if (!my_log || !(logged_since_sync || traced_since_sync)) return;
    const std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
    if (!logged_since_sync && now - last_sync < std::chrono::milliseconds(1)) return;
    my_log->sync();
    last_sync = now;
    logged_since_sync = traced_since_sync = false;
}

void DebugServer::runMainLoop() {
    int world = 0;
    PMPI_Comm_size(MPI_COMM_WORLD, &world);
    num_clients = world - 1;
    if (num_clients < 0) num_clients = 0;
    client_status.assign(static_cast<size_t>(num_clients), MPO_Clientstate());
    client_history.assign(static_cast<size_t>(num_clients), MPO_CallHistory());
    // MAX_PEND_COUNT 0 or less still keeps the newest call; a history
    // takes memory only as its calls come.
    for (MPO_CallHistory& h : client_history) h.setCapacity(MAX_PEND_COUNT > 1 ? static_cast<size_t>(MAX_PEND_COUNT) : 1);
    client_finished.assign(static_cast<size_t>(num_clients), 0);
    blocking_calls.assign(static_cast<size_t>(num_clients), 0);
    returns_seen.assign(static_cast<size_t>(num_clients), 1);
    blocking_since.assign(static_cast<size_t>(num_clients), 0);
    lost_requests.assign(static_cast<size_t>(num_clients), {});
    active_clients = num_clients;
    uninitialised_clients = num_clients;

    while (active_clients > 0) {
        ++pass_count;
        if (MAX_TIMEOUT_ONE > 0) timer.sleep(MAX_TIMEOUT_ONE);

        // Until every client's first call has arrived the loop only reads.
        bool arrived = false;
        for (;;) {
            if (drain()) {
                arrived = true;
                continue;
            }
            if (uninitialised_clients == 0) break;
            yieldWhenIdle(false);
        }

        if (finished_clients > 0) {
            --active_clients;
            --finished_clients;
        }

        for (int i = 0; i < num_clients; ++i) {
            assert(client_status[i].getState() != MPO_State(MPO_LAST_STATE_ID));
            readCounters(i);
            if (MAX_PEND_COUNT >= 0 && client_status[i].getState() == MPO_State(MPO_STATE_ID_RELEASED))
                client_status[i].setState(MPO_State(MPO_STATE_ID_PENDING));
        }

        // A pass that has read nothing while every client is pending would
        // only be repeated unchanged until something arrives: it stands for
        // all the passes the run still lacks, so that a large count (set for
        // a long history) does not put the report off for minutes of passes
        // that look at the same thing.
        const bool allPending = allUnfinishedPending();
        if (!allPending)
            pending_streak = 0;
        else if (!arrived && MAX_PEND_COUNT >= 1 && pending_streak < MAX_PEND_COUNT)
            pending_streak = MAX_PEND_COUNT;
        else
            ++pending_streak;
        if (TRACE_CALLS >= 0 && MAX_PEND_COUNT >= 0 && allPending && pending_streak == MAX_PEND_COUNT) {
            if (my_log) my_log->sync();
            deadlockTest();
        }

        releaseWaiting();
        // Written while the released clients go on.
        syncLog();
        yieldWhenIdle(arrived);
    }

    if (my_log) my_log->closeLog();
    my_channel.stopReceiving();
    our_returns.close();
    PMPI_Finalize();
    endServerProcess(serverExitStatus());
}

// While calls come, the server polls without pause: a checked call waits for
// it.  Once nothing has come for a while the application computes or waits
// in the library, and on a node with no core to spare the server's polling
// would take a core from it.  So it first yields the processor between
// passes; but a process that yields still counts as running, and the
// system may then leave it a core of its own while two application
// processes share another.  Later it naps between passes: a sixteenth of
// the time it has been idle, at most a millisecond, which delays the next
// call by little against the gap before it.  The clock is read only once a
// stretch of empty passes has gone on, so that the short gaps between calls
// that flow cost no reading of it.
void DebugServer::yieldWhenIdle(bool arrived) {
    if (arrived) {
        idle_passes = 0;
        return;
    }
    ++idle_passes;
    if (idle_passes < kEmptyPassesPerLook) return;
    const std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
    if (idle_passes == kEmptyPassesPerLook) idle_since = now;
    const std::chrono::steady_clock::duration idle = now - idle_since;
    if (idle < kIdleBeforeYield) return;
    if (idle < kIdleBeforeNap) {
        sched_yield();
        return;
    }
    const long nap = static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(idle).count() / 16);
    timer.sleep(nap < kLongestNap ? nap : kLongestNap);
}

// Clients on the server's node count the real calls they enter and leave
// in words they share with the server instead of sending notices.  The
// words of client c are worth reading while it is neither waiting for a
// release nor done, and the return from its last call that may block has
// not been seen yet.  They are left alone for the first passes after the
// server let the client into that call: most such calls return within
// them, and a word the server does not read costs the client nothing to
// write, while one it reads must come back to the client's core.  A
// deadlock is seen those few passes later.
bool DebugServer::readsCounters(int c) const {
    if (client_finished[c] || returns_seen[c] || !our_returns.counts(c)) return false;
    if (pass_count - blocking_since[static_cast<size_t>(c)] < kPassesBeforeReading) return false;
    const MPO_State state = client_status[c].getState();
    return state != MPO_State(MPO_STATE_ID_WAITING) && state != MPO_State(MPO_LAST_STATE_ID);
}

MPO_ReturnCounters::Span DebugServer::spanOf(int c) const {
    return our_returns.spanOf(c, blocking_calls[static_cast<size_t>(c)]);
}

// A client that the words show in its real call counts as blocked, and
// pending, from now on; one before it or back from it runs its own code.
void DebugServer::readCounters(int c) {
    if (!readsCounters(c)) return;
    const MPO_State state = client_status[c].getState();
    const bool blocked = state == MPO_State(MPO_STATE_ID_RELEASED) || state == MPO_State(MPO_STATE_ID_PENDING);
    const MPO_ReturnCounters::Span span = spanOf(c);
    if (span == MPO_ReturnCounters::Span::Inside) {
        if (!blocked) client_status[c].setState(MPO_State(MPO_STATE_ID_RELEASED));
        return;
    }
    if (blocked) client_status[c].setState(MPO_State(MPO_STATE_ID_RUNNING));
    if (span == MPO_ReturnCounters::Span::After) returns_seen[c] = 1;
}

// During the deadlock wait: whether a pending client's words say it has
// left its real call.
bool DebugServer::anyLeftRealCall() const {
    for (int i = 0; i < num_clients; ++i)
        if (readsCounters(i) && client_status[i].getState() == MPO_State(MPO_STATE_ID_PENDING) &&
            spanOf(i) != MPO_ReturnCounters::Span::Inside)
            return true;
    return false;
}

void DebugServer::countBlockingCall(int c) {
    ++blocking_calls[static_cast<size_t>(c)];
    blocking_since[static_cast<size_t>(c)] = pass_count;
    returns_seen[c] = 0;
}

// A client whose MPI_Finalize is done never calls again and does not count;
// a deadlock needs at least one client that has not finished.
bool DebugServer::allUnfinishedPending() const {
    int unfinished = 0;
    for (int i = 0; i < num_clients; ++i) {
        if (client_finished[i]) continue;
        ++unfinished;
        if (client_status[i].getState() != MPO_State(MPO_STATE_ID_PENDING)) return false;
    }
    return unfinished > 0;
}

bool DebugServer::drain() {
    bool any = false;
    while (my_channel.receiveGroup(group)) {
        any = true;
        handleGroup(group);
    }
    return any;
}

void DebugServer::handleGroup(const MPO_ChannelGroup& g) {
    const int c = g.source;
    if (c < 0 || c >= num_clients) return;
    if (g.broken) {
        reportBrokenGroup(g);
        return;
    }
    if (g.family == FAMILY_ID_CALL_RETURNED) {
        // The client is out of its blocking call and runs its own code.
        const MPO_State state = client_status[c].getState();
        if (state == MPO_State(MPO_STATE_ID_RELEASED) || state == MPO_State(MPO_STATE_ID_PENDING))
            client_status[c].setState(MPO_State(MPO_STATE_ID_RUNNING));
        return;
    }
    if (g.family == FAMILY_ID_CALL_WAITING) {
        noteWaiting(c, g.id);
        return;
    }
    if (g.family != FAMILY_ID_AUXILIARY) ++clock;
    if (g.family == FAMILY_ID_CALLOBJECT) {
        handleCall(g);
    } else if (g.family == FAMILY_ID_AUXILIARY && g.id == AUXILIARY_ID_MSGOBJECT) {
        handleMessage(g);
    } else if (g.family == FAMILY_ID_AUXILIARY && g.id == AUXILIARY_ID_OUTPUT_LOST) {
        noteOutputLost();
    } else if (g.family == FAMILY_ID_AUXILIARY && (g.id == AUXILIARY_ID_LOST_REQUEST || g.id == AUXILIARY_ID_REQUEST_FOUND)) {
        keepLostRequest(g);
    } else if (g.family == FAMILY_ID_AUXILIARY && g.id == AUXILIARY_ID_FINALIZE_DONE) {
        // Every finding of the client's MPI_Finalize has been read and
        // written: only now may it finalize.
        my_channel.sendId(1, c);
        // The client has reported what it lost itself.
        lost_requests[static_cast<size_t>(c)].clear();
        if (!client_finished[c]) {
            client_finished[c] = 1;
            ++finished_clients;
        }
    } else if (g.family == FAMILY_ID_AUXILIARY && g.id == AUXILIARY_ID_ABORT_PENDING) {
        // The client is about to end the job: what the log holds back must
        // reach the file first, its warnings included, and the CUBE document
        // must be whole.
        if (my_log) my_log->sync(true);
        my_channel.sendId(1, c);
    }
}

// What a broken group held is not known, so nothing answers it; the server
// goes on with every client.  The log says each one, stderr the first of
// each client.
void DebugServer::reportBrokenGroup(const MPO_ChannelGroup& g) {
    const int c = g.source;
    std::stringstream text;
    text << "Teplax received a broken message from rank " << c << ": " << g.announced << " bytes announced, ";
    if (g.arrived < 0)
        text << "a size that no message has; it is left out." << std::endl;
    else
        text << g.arrived << " arrived; it is left out." << std::endl;
    MPO_String body;
    body.assign(&text);
    initOwnMessage(MPO_MSG_TYPE_ERROR, body, ERR_IMPLEMENTATION);
    log(loop_message);
    if (broken_said.size() != static_cast<size_t>(num_clients)) broken_said.assign(static_cast<size_t>(num_clients), 0);
    if (!broken_said[static_cast<size_t>(c)]) {
        broken_said[static_cast<size_t>(c)] = 1;
        std::cerr << "Teplax: a broken message from rank " << c << " was left out (details in the log)." << std::endl;
    }
}

// The client starts the real call of a call that may block: of the checked
// call it was released from (0), or of a passed-through call, which the
// server learns of only now.  A passed-through call is kept in the client's
// history under its name, for the deadlock report, and is neither traced
// nor counted by the clock: nothing else about it reaches the log.  A
// client that tells by messages is blocked from now on; one that counts in
// shared words has left whatever call it was in, and its words tell when it
// is inside this one.
void DebugServer::noteWaiting(int c, int passed) {
    if (passed != 0) {
        if (!passedCallName(passed)) return;
        countBlockingCall(c);
        if (TRACE_CALLS >= 0) {
            // Line 0 and thread rank 0: a call without a location.
            static const char header[8] = {0};
            client_history[c].append().assign(kPassedCallIds + passed, header, sizeof header, clock, true);
        }
    }
    const MPO_State state = client_status[c].getState();
    if (state != MPO_State(MPO_STATE_ID_RUNNING) && state != MPO_State(MPO_STATE_ID_RELEASED) &&
        state != MPO_State(MPO_STATE_ID_PENDING))
        return;
    client_status[c].setState(MPO_State(our_returns.counts(c) ? MPO_STATE_ID_RUNNING : MPO_STATE_ID_RELEASED));
}

// The name of each call as the trace prints it, made once per call id.
const std::string& DebugServer::callName(int id) {
    if (id < 0) id = 0;
    if (static_cast<size_t>(id) >= call_names.size()) call_names.resize(static_cast<size_t>(id) + 1);
    std::string& name = call_names[static_cast<size_t>(id)];
    if (name.empty()) {
        std::unique_ptr<MPO_Callobject> call(our_call_factory.create(id));
        if (call) name = call->getCallname();
    }
    return name;
}

void DebugServer::echoCall(int id, const char* bytes, size_t n, std::ostream& os) const {
    if (const char* passed = passedCallName(id - kPassedCallIds)) {
        os << MPO_Callobject::callname(passed) << std::endl;
        return;
    }
    std::unique_ptr<MPO_Callobject> call(our_call_factory.create(id));
    if (!call) return;
    reader.restart(bytes, n);
    call->restore(reader);
    call->debugout(os);
}

void DebugServer::handleCall(const MPO_ChannelGroup& g) {
    const int c = g.source;
    const int id = g.id;
    if (!our_call_factory.has(id)) {
        // Not a call of this system: say so and let the client go on
        // rather than wait for ever.
        std::stringstream text;
        text << "Teplax received an unknown call id " << id << " from rank " << c << "." << std::endl;
        MPO_String body;
        body.assign(&text);
        initOwnMessage(MPO_MSG_TYPE_ERROR, body, ERR_IMPLEMENTATION);
        log(loop_message);
        my_channel.sendId(1, c);
        return;
    }
    client_status[c].setState(MPO_State(MPO_STATE_ID_WAITING));
    CallTimestampPair& last = client_status[c].lastCall();
    last.assign(id, g.bytes, g.size, clock, false);

    if (TRACE_CALLS >= 0) client_history[c].append().assign(id, g.bytes, g.size, clock, true);

    if (TRACE_CALLS > 0 || (TRACE_CALLS == 0 && LOGFILE_TYPE == 2)) traceCall(c, last, g);

    if (id == MPO_CALL_ID_INIT || id == MPO_CALL_ID_INIT_THREAD) --uninitialised_clients;
    // The job ends soon after this client is released: the log is whole first.
    if (id == MPO_CALL_ID_ABORT && my_log) my_log->sync(true);
}

void DebugServer::traceCall(int c, const CallTimestampPair& call, const MPO_ChannelGroup& g) {
    last_traced = c;
    traced_since_sync = true;
    if (TRACE_CALLS == 1) {
        if (my_log)
            my_log->traceCall(loop_message, static_cast<long>(clock), c, call.getThreadRank(),
                              callName(call.getCallId()), static_cast<MPO_CALL_ID>(call.getCallId()),
                              call.getSourceLocation());
        return;
    }
    trace_text.str(std::string());
    trace_text.clear();
    if (TRACE_CALLS >= 2)
        echoCall(call.getCallId(), g.bytes, g.size, trace_text);
    else
        trace_text << callName(call.getCallId()) << '\n';
    MPO_String callinfo;
    callinfo.assign(&trace_text);
    loop_message.initMsgObject(MPO_MSG_TYPE_NOTE, static_cast<long>(clock), c, TRACE_CALLS > 0 ? "performing" : "",
                               callinfo, static_cast<MPO_CALL_ID>(call.getCallId()), ERR_SUCCESS,
                               call.getSourceLocation());
    if (TRACE_CALLS > 0) loop_message.setThreadRank(call.getThreadRank());
    if (my_log) my_log->getMsg(loop_message);
}

void DebugServer::handleMessage(const MPO_ChannelGroup& g) {
    const int c = g.source;
    MPO_MsgObject record;
    reader.restart(g.bytes, g.size);
    record.restore(reader);
    record.setTimestamp(static_cast<long>(clock));
    log(record);
    char error[] = "TeplaxError", warning[] = "TeplaxWarning", note[] = "TeplaxNote";
    switch (record.getMsgType()) {
        case MPO_MSG_TYPE_ERROR:
            insertBreakpointTeplaxError(error);
            my_channel.sendId(1, c);
            break;
        case MPO_MSG_TYPE_WARNING:
            insertBreakpointTeplaxWarning(warning);
            break;
        case MPO_MSG_TYPE_NOTE:
            insertBreakpointTeplaxNote(note);
            break;
        default:
            break;
    }
}

// The wait keeps polling the channel: the MPI library moves the server's own
// releases on only while the server calls into it, so a server that slept
// the whole wait in one piece would hold back the very release that lets a
// client go on, and then report a deadlock that is none.  The first
// millisecond is polled without pause (a client that is merely between two
// calls answers within microseconds); after that the server pauses a
// millisecond between polls.  A message that arrives ends the wait; a wait
// above one second is rounded up to whole seconds.
void DebugServer::deadlockTest() {
    using Clock = std::chrono::steady_clock;
    long wait = MAX_TIMEOUT_DEADLOCK;
    if (wait > 1000000) wait = ((wait + 999999) / 1000000) * 1000000;
    const Clock::time_point start = Clock::now();
    const Clock::time_point end = start + std::chrono::microseconds(wait > 0 ? wait : 0);
    const Clock::time_point spinUntil = start + std::chrono::microseconds(1000);
    int source = -1;
    bool arrived = my_channel.poll(source) != 0 || anyLeftRealCall();
    while (!arrived) {
        const Clock::time_point now = Clock::now();
        if (now >= end) break;
        if (now >= spinUntil) {
            // Idle: the log may catch up on work it put off.
            if (my_log) my_log->sync();
            long left = static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(end - now).count());
            timer.sleep(left < 1000 ? left : 1000);
        }
        arrived = my_channel.poll(source) != 0 || anyLeftRealCall();
    }
    if (arrived) {
        // Something came in after all, or a client's real call returned:
        // read it in the next pass, and let a new run of all-pending passes
        // lead to a new test.
        pending_streak = 0;
        return;
    }
    reportDeadlock();
}

// The server's own text messages carry the location of the last call it
// traced, as its one reused record would after the trace note.
void DebugServer::initOwnMessage(MPO_MSG_TYPE type, const std::string& text, TEPLAX_ERR_CODES code) {
    if (last_traced >= 0)
        loop_message.initMsgObject(type, static_cast<long>(clock), text, code,
                                   client_status[last_traced].getCallTimestampPair().getSourceLocation());
    else
        loop_message.initMsgObject(type, static_cast<long>(clock), text, code);
}

// A lost request is kept under its key until the client finds it again or
// finishes.
void DebugServer::keepLostRequest(const MPO_ChannelGroup& g) {
    MPO_LostRequestNotice notice;
    reader.restart(g.bytes, g.size);
    notice.restore(reader);
    if (!reader) return;
    std::map<int64_t, std::vector<char>>& lost = lost_requests[static_cast<size_t>(g.source)];
    if (g.id == AUXILIARY_ID_REQUEST_FOUND) {
        lost.erase(notice.getKey());
        return;
    }
    const size_t keyBytes = sizeof(int64_t);
    if (g.size > keyBytes) lost[notice.getKey()].assign(g.bytes + keyBytes, g.bytes + g.size);
}

// The requests a client has lost, restored from what it sent.
std::vector<DebugServer::LostRequest> DebugServer::lostRequestsOf(int client) const {
    std::vector<LostRequest> found;
    for (const auto& entry : lost_requests[static_cast<size_t>(client)]) {
        MPO_LostRequestNotice notice;
        LostRequest lost;
        reader.restart(entry.second.data(), entry.second.size());
        notice.restoreMade(reader);
        if (!reader) continue;
        lost.finding.restore(reader);
        if (lost.finding.isBad()) continue;
        lost.madeBy = notice.getMadeBy();
        lost.madeAt = notice.getMadeAt();
        found.push_back(lost);
    }
    return found;
}

// Each client's last calls, and the requests it lost that no call has
// named since (a hang very often waits for one of them): after the report
// each of these follows as the error its client would log at MPI_Finalize.
void DebugServer::reportDeadlock() {
    std::stringstream text;
    std::vector<MPO_MsgObject> lost;
    text << "WARNING: all clients are pending!" << std::endl;
    for (int j = 0; j < num_clients; ++j) {
        text << "Last calls (max. " << MAX_PEND_COUNT << ") on node " << j << ":" << std::endl;
        const MPO_CallHistory& history = client_history[j];
        for (size_t k = 0; k < history.size(); ++k) {
            const CallTimestampPair& entry = history[k];
            text << " timestamp " << static_cast<long>(entry.getTimestamp()) << ": ";
            echoCall(entry.getCallId(), entry.getBytes().data(), entry.getBytes().size(), text);
            if (entry.getSourceLocation().isValidLocation()) entry.getSourceLocation().debugout(text);
            text << std::endl;
        }
        const std::vector<LostRequest> lostHere = client_finished[j] ? std::vector<LostRequest>() : lostRequestsOf(j);
        if (!lostHere.empty()) {
            // Each by the call that made it, then the one that wrote over it.
            text << "Requests lost on node " << j << " (written over in their variable, never completed):" << std::endl;
            for (const LostRequest& request : lostHere) {
                text << " " << request.madeBy << " at ";
                request.madeAt.debugout(text);
                text << ", written over by " << request.finding.getCallinfo() << " at ";
                request.finding.getSourceLocation().debugout(text);
                text << std::endl;
                lost.push_back(request.finding);
            }
        }
        text << std::endl;
    }
    MPO_String body;
    body.assign(&text);
    initOwnMessage(MPO_MSG_TYPE_ERROR, body, WARN_POSSIBLE_DEADLOCK);
    log(loop_message);
    for (MPO_MsgObject& finding : lost) {
        finding.setTimestamp(static_cast<long>(clock));
        log(finding);
    }
    std::cerr << "WARNING: all clients are pending! (Details see the LogFile)" << std::endl;
    char hook[] = "TeplaxWarning: all clients are pending";
    insertBreakpointTeplaxError(hook);
}

// A released client runs the checker's work on its call first.  From a
// call that may block it counts as blocked (and pending) only once it says
// it has started the real call, until that returns; from any other call it
// goes on with its own code, however long that takes.
void DebugServer::release(int i, long pause) {
    my_channel.sendId(1, i);
    timer.sleep(pause);
    const CallTimestampPair& call = client_status[i].getCallTimestampPair();
    if (call.hasCall() && callMayBlock(call.getCallId())) countBlockingCall(i);
    client_status[i].setState(MPO_State(MPO_STATE_ID_RUNNING));
}

// A serialisation setting other than 1 releases as 0 does, so that no value
// leaves the clients waiting for ever.
void DebugServer::releaseWaiting() {
    if (num_clients == 0) return;
    const MPO_State waiting(MPO_STATE_ID_WAITING);
    if (SERIALIZE != 1) {
        for (int i = 0; i < num_clients; ++i)
            if (client_status[i].getState() == waiting) release(i, MAX_TIMEOUT_TWO);
        return;
    }
    if (client_status[release_cursor].getState() != waiting) release_cursor = (release_cursor + 1) % num_clients;
    if (client_status[release_cursor].getState() == waiting) {
        release(release_cursor, MAX_TIMEOUT_SERIALIZE);
        release_cursor = (release_cursor + 1) % num_clients;
    }
}

}  // namespace MPO
