// The debug server on the last rank: orders and releases the clients,
// traces their calls, logs their messages and watches for deadlock.
#ifndef MPO_DEBUGSERVER_H
#define MPO_DEBUGSERVER_H

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "MPO_ReturnCounters.h"
#include "MPO_Space.h"
#include "mpo-errcodes.h"
#include "mpo-messenger.h"
#include "mpo-state.h"
#include "mpo-timer.h"
#include "mpo_MsgObject.h"

namespace MPO {

class MPO_LogFile;

class DebugServer : public MPO_Space {
public:
    // A passed-through call in a client's history: this plus its
    // MPO_PASSED_CALL_ID, beyond every call id.
    static const int kPassedCallIds = 1000;

    explicit DebugServer(Messenger& channel);
    ~DebugServer() override;

    // Serves the clients until every one has finished, then closes the log,
    // finalizes MPI and ends the process; never returns.
    [[noreturn]] void runMainLoop();

    int initLogFile();
    int setAndPrintEnvironment() const;
    std::ostream& setAndPrintEnvironment(std::ostream& os) const;
    void logThreadSyncInfo() const;

    // The text of each finding code, filled once by setErrorMessages.
    static std::map<TEPLAX_ERR_CODES, std::string> TEPLAX_ERR_STRINGS;
    static int setErrorMessages();
    std::ostream& outputErrorMessages(int code, std::ostream& os) const;
    int getErrorMessages(int code) const;

    int insertBreakpointTeplaxError(char* message);
    int insertBreakpointTeplaxWarning(char* message);
    int insertBreakpointTeplaxNote(char* message);

private:
    void log(MPO_MsgObject& msg) const;
    void syncLog();
    // Reads every group that is waiting; false when none was.
    bool drain();
    void handleGroup(const MPO_ChannelGroup& group);
    void handleCall(const MPO_ChannelGroup& group);
    void handleMessage(const MPO_ChannelGroup& group);
    void reportBrokenGroup(const MPO_ChannelGroup& group);
    void traceCall(int client, const CallTimestampPair& call, const MPO_ChannelGroup& group);
    // The call's echo as its class writes it, rebuilt from its bytes.
    void echoCall(int id, const char* bytes, size_t n, std::ostream& os) const;
    const std::string& callName(int id);
    void initOwnMessage(MPO_MSG_TYPE type, const std::string& text, TEPLAX_ERR_CODES code);
    bool allUnfinishedPending() const;
    bool readsCounters(int client) const;
    MPO_ReturnCounters::Span spanOf(int client) const;
    void readCounters(int client);
    bool anyLeftRealCall() const;
    void countBlockingCall(int client);
    void noteWaiting(int client, int passed);
    void deadlockTest();
    void reportDeadlock();
    void keepLostRequest(const MPO_ChannelGroup& group);
    // A lost request as a client told of it: the call that made it, its
    // place, and the finding (which names the call that wrote over it).
    struct LostRequest {
        std::string madeBy;
        MPO_SourceLocation madeAt;
        MPO_MsgObject finding;
    };
    std::vector<LostRequest> lostRequestsOf(int client) const;
    void release(int client, long pause);
    void releaseWaiting();
    // Called once per pass, and per empty poll during start-up; arrived:
    // whether a group was read.
    void yieldWhenIdle(bool arrived);

    static constexpr std::chrono::microseconds kIdleBeforeYield{100};
    static constexpr std::chrono::microseconds kIdleBeforeNap{1000};
    static const long kLongestNap = 1000;  // microseconds
    static const long kEmptyPassesPerLook = 64;

    Messenger& my_channel;
    MPO_LogFile* my_log = nullptr;

    int num_clients = 0;
    std::vector<MPO_Clientstate> client_status;
    std::vector<MPO_CallHistory> client_history;
    std::vector<char> client_finished;
    // Per client: the calls that may block it has been let into, checked
    // calls released and passed-through calls told.
    std::vector<int64_t> blocking_calls;
    // Per client: its words have shown the return from the last of them,
    // and the pass in which the server learnt of that call.
    std::vector<char> returns_seen;
    std::vector<long> blocking_since;
    long pass_count = 0;
    static const long kPassesBeforeReading = 16;
    MPO_Timestamp clock;
    int active_clients = 0;
    int uninitialised_clients = 0;
    int finished_clients = 0;
    long pending_streak = 0;
    int release_cursor = 0;
    MPO_MsgObject loop_message;
    MPO_Timer timer;
    std::stringstream trace_text;  // reused for every trace note
    MPO_ChannelGroup group;        // the group being read
    int last_traced = -1;          // the client whose call was traced last
    mutable bool logged_since_sync = false;  // a finding or an own message
    bool traced_since_sync = false;  // trace notes only
    std::chrono::steady_clock::time_point last_sync;
    long idle_passes = 0;  // passes in a row that read nothing
    std::chrono::steady_clock::time_point idle_since;
    std::vector<std::string> call_names;  // by call id, filled on first use
    mutable MPO_ByteReader reader;
    std::vector<char> broken_said;  // per client: a broken group was said on stderr
    // Per client: the requests it has lost, by key, as the bytes it sent
    // after the key (MPO_LostRequestNotice).
    std::vector<std::map<int64_t, std::vector<char>>> lost_requests;
};

}  // namespace MPO

#endif
