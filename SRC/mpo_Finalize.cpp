#include "mpo_Finalize.h"

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

#include "MPO_Checks.h"
#include "MPO_IThreadSynchronisation.h"
#include "MPO_Initiator.h"
#include "MPO_LogFile.h"
#include "MPO_OutputFile.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_ReturnCounters.h"
#include "MPO_SelfAttributes.h"
#include "mpo-envvar.h"
#include "mpo-messenger.h"
#include "mpo-profile-state.h"
#include "mpo_MsgObject.h"
#include "mpo_String.h"

namespace MPO {

namespace {

// One handle kind's leftover report: its warning (with the listing the
// tracker gives) and its note on the most handles held at one time.
struct LeftOverTexts {
    bool warnFromDebugModeOne;  // else the warning goes out whatever DEBUG_MODE holds
    TEPLAX_ERR_CODES code;
    const char* countWords;
    const char* heading;
    const char* noteWords;
};

const LeftOverTexts kRequests = {true, WARN_REQUESTS_LEFT, " active/non-freed Requests! ",
                                 "Listing of information for all remaining Requests:", " requests! "};
const LeftOverTexts kDatatypes = {false, WARN_DATATYPES_NOT_FREED, " datatypes left ! ",
                                  "Listing of information for all remaining Datatypes:", " Datatypes ! "};
const LeftOverTexts kErrhandlers = {true, WARN_ERRHANDLERS_NOT_FREED, " errorhandlers left ! ",
                                    "Listing of information for all remaining Errhandlers:", " Errhandlers ! "};
const LeftOverTexts kComms = {false, WARN_COMMS_NOT_FREED, " communicators left ! ",
                              "Listing of information for all remaining Communicators:", " Communicators ! "};
const LeftOverTexts kGroups = {false, WARN_GROUPS_NOT_FREED, " groups left ! ",
                               "Listing of information for all remaining Groups:", " Groups ! "};
const LeftOverTexts kOperators = {false, WARN_OPS_NOT_FREED, " operators left ! ",
                                  "Listing of information for all remaining Operators:", " Operators ! "};

void warn(const MPO_Finalize& call, TEPLAX_ERR_CODES code, std::stringstream& text) {
    checks::report(call, MPO_MSG_TYPE_WARNING, code, text);
}

// A note of the shutdown: text only, no call named.
void note(const MPO_Finalize& call, std::stringstream& text) {
    MPO_String body;
    body.assign(&text);
    MPO_MsgObject msg(MPO_MSG_TYPE_NOTE, 0, body, ERR_UNDEFINED, call.getSourceLocation());
    if (MPO_Space::our_log) MPO_Space::our_log->getMsg(msg);
}

// The report of one handle kind, whose tracker is of any kind; unlisted:
// handles left that the tracker does not hold.
template <class T>
int reportLeftOver(const MPO_Finalize& call, MPO_ResourceGatherer<T>& tracker, const LeftOverTexts& t,
                   long unlisted = 0) {
    int result = 0;
    long left = tracker.getNumResourcesNotFreed();
    if (left >= 0) left += unlisted;
    if (left >= 1 && (!t.warnFromDebugModeOne || DEBUG_MODE >= 1)) {
        std::stringstream text;
        text << "WARNING: " << call.getCallname() << ": There are still " << left << t.countWords << "\n"
             << t.heading << "\n";
        tracker.printResourcesNotFreed(text);
        warn(call, t.code, text);
        result = t.code;
    }
    const int most = tracker.getMaxNumResourcesUsed();
    if (most > 0 && DEBUG_MODE >= 1) {
        std::stringstream text;
        text << "NOTE: " << "the run needed a maximum of " << most << t.noteWords << "\n";
        note(call, text);
    }
    return result;
}

// The slots of the library's handle table that liveComms searches at most:
// far more communicators than a process ever holds at one time, and a
// search through all of them takes a few milliseconds.
const int kHandleSlots = 1 << 20;

// The communicators of the registry that the library still holds.  A
// handle freed where the checker could not see it (MPI_Comm_disconnect,
// which it does not intercept, or MPI_Comm_free while checking is off)
// stays in the registry but points at released memory, and asking the
// library anything about it can crash the application at its very end.  So
// the live ones are found the other way round: the table behind the
// Fortran handles lists every communicator the library holds, its slots are
// read by index and only handle values are compared, and nothing of a
// freed handle is read.
std::set<MPI_Comm> liveComms(const std::set<MPO_Comm>& registry) {
    std::set<MPI_Comm> wanted;
    for (const MPO_Comm& comm : registry)
        if (static_cast<MPI_Comm>(comm) != MPI_COMM_NULL) wanted.insert(comm);
    std::set<MPI_Comm> live;
    for (int slot = 0; slot < kHandleSlots && live.size() < wanted.size(); ++slot) {
        const MPI_Comm comm = PMPI_Comm_f2c(slot);
        if (wanted.count(comm)) live.insert(comm);
    }
    return live;
}

}  // namespace

int MPO_Finalize::checkPrerequisites() {
    checkRequestsLeft();
    checkPendingMessagesLeft();
    reportLeftOver(*this, *our_datatype_traces, kDatatypes);
    reportLeftOver(*this, *our_errhandler_traces, kErrhandlers);
    reportLeftOver(*this, *our_comm_traces, kComms);
    reportLeftOver(*this, *our_group_traces, kGroups);
    reportLeftOver(*this, *our_op_traces, kOperators);
    logMinimalThreadLevel();
    checkIsThreadMain();
    checkOtherThreadsDone();
    printResourceGraphs();
    return 0;
}

// First the requests that were lost when an initiation wrote over their
// variable, then every request left.
int MPO_Finalize::checkRequestsLeft() {
    MPO_Initiator::reportLostRequests();
    return reportLeftOver(*this, *our_request_traces, kRequests, our_requests.unlisted());
}

// Every registered communicator that the library still holds is probed,
// in handle order; one warning per communicator on which a message waits.
// The probes go through a copy of the registry: an error handler that one
// of them runs may free a communicator.
int MPO_Finalize::checkPendingMessagesLeft() {
    int result = 0;
    const std::set<MPI_Comm> live = liveComms(our_comms);
    for (const MPI_Comm comm : live) {
        int flag = 0;
        MPI_Status status;
        PMPI_Iprobe(MPI_ANY_SOURCE, MPI_ANY_TAG, comm, &flag, &status);
        if (!flag || DEBUG_MODE < 1) continue;
        std::stringstream text;
        text << "WARNING: " << getCallname() << ": There are still pending messages!" << "\n";
        warn(*this, WARN_PENDING_MESSAGES_LEFT, text);
        result = WARN_PENDING_MESSAGES_LEFT;
    }
    return result;
}

int MPO_Finalize::logMinimalThreadLevel() {
    MPO_IThreadSynchronisation* sync = getSyncObject();
    const int least = sync->getMinThreadLvl();
    if (least > getProvidedThreadLevel()) return 0;
    std::stringstream text;
    text << "Note: " << "The minimal threadlevel required by this run was: " << getThreadLevelName(least) << "\n";
    const int levels[] = {MPI_THREAD_SINGLE, MPI_THREAD_FUNNELED, MPI_THREAD_SERIALIZED};
    for (int level : levels) {
        if (level >= least) continue;
        MPO_ThreadViolationInfo info = sync->getViolationInfoForThreadLvl(level);
        text << "\n" << getThreadLevelName(level) << " was violated by: " << "\n";
        info.printParticipants(text);
        text << "\n";
    }
    note(*this, text);
    return 0;
}

int MPO_Finalize::checkIsThreadMain() {
    int flag = 1;
    PMPI_Is_thread_main(&flag);
    if (flag != 0) return 0;
    std::stringstream text;
    text << "WARNING: " << getCallname() << " was not performed by the thread that performed MPI_Init or MPI_Init_thread."
         << "\n";
    warn(*this, WARN_FINALIZE_NOT_ON_INIT_THREAD, text);
    return WARN_FINALIZE_NOT_ON_INIT_THREAD;
}

int MPO_Finalize::checkOtherThreadsDone() {
    MPO_IThreadSynchronisation* sync = getSyncObject();
    if (!sync->isInParallelRegion() || !sync->otherThreadsWaiting()) return 0;
    std::stringstream text;
    text << "WARNING: " << getCallname() << " was performed while other threads were calling MPI." << "\n";
    warn(*this, WARN_FINALIZE_WHILE_THREADS_WORKING, text);
    return WARN_FINALIZE_WHILE_THREADS_WORKING;
}

// One file per handle kind that has data, named with the rank in the real
// MPI_COMM_WORLD, in the working directory.
void MPO_Finalize::printResourceGraphs() {
    int rank = -1;
    PMPI_Comm_rank(MPI_COMM_WORLD, &rank);
    auto name = [rank](const char* format) {
        char buffer[128];
        std::snprintf(buffer, sizeof buffer, format, rank);
        return std::string(buffer);
    };
    our_datatype_traces->printResourcesUsedGraph(name("Teplax_ress_datatype_usage.%d.mdg"));
    our_op_traces->printResourcesUsedGraph(name("Teplax_ress_op_usage.%d.mdg"));
    our_request_traces->printResourcesUsedGraph(name("Teplax_ress_request_usage.%d.mdg"));
    our_group_traces->printResourcesUsedGraph(name("Teplax_ress_group_usage.%d.mdg"));
    our_comm_traces->printResourcesUsedGraph(name("Teplax_ress_comm_usage.%d.mdg"));
    our_errhandler_traces->printResourcesUsedGraph(name("Teplax_ress_errhandler_usage.%d.mdg"));
}

// The delete callbacks of the attributes on MPI_COMM_SELF, which the MPI
// standard runs first in MPI_Finalize, run before the report, so that what
// they free is not left over.  The shutdown findings travel first; the
// marker after them tells the server that it has read them all, and only
// then does the second release come.  So no finding is lost and no large
// one can block the client.
int MPO_Finalize::callNativeMPI() {
    MPO_SelfAttributes::deleteAll();
    checkPrerequisites();
    // A usage file that could not be written was said here; the server
    // makes the job's status say it too.
    if (outputLost()) our_channel.sendGroup(FAMILY_ID_AUXILIARY, AUXILIARY_ID_OUTPUT_LOST, nullptr, -1);
    our_channel.sendGroupAndWait(FAMILY_ID_AUXILIARY, AUXILIARY_ID_FINALIZE_DONE, nullptr, -1);
    MPO_run_state = MPO_RUN_FINISHED;
    our_returns.close();
    return PMPI_Finalize();
}

}  // namespace MPO
