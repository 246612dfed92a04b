#include "mpo_Init_thread.h"

#include <sstream>

#include "MPO_Checks.h"
#include "mpo-envvar.h"

namespace MPO {

namespace {

// The checker handles one MPI call of a process at a time: calls from two
// threads at once would meet in its state and on its channel.  So no
// application gets more than this level, whatever the library offers.
const int kMostThreadLevel = MPI_THREAD_SERIALIZED;

int atMostServed(int level) { return level > kMostThreadLevel ? kMostThreadLevel : level; }

}  // namespace

MPO_Init_thread::MPO_Init_thread(int* argc_, char*** argv_, int required_, int* provided_)
    : provided(provided_), required(required_) {
    argc = argc_;
    argv = argv_;
    nativeResult = PMPI_Init_thread(argc, argv, atMostServed(required), provided);
    if (nativeResult != MPI_SUCCESS) return;
    if (provided) *provided = atMostServed(*provided);
    startUp();
    our_threadlevel_required = required;
    our_threadlevel_provided = provided ? *provided : 0;
}

std::ostream& MPO_Init_thread::debugout(std::ostream& os) const {
    if (INTERFACE_MODE == 0) return os << getCallname() << "(*argc, ***argv, " << required << ", *provided)" << std::endl;
    if (INTERFACE_MODE == 1) return os << getCallname() << "(" << required << " , provided, ierror)" << std::endl;
    return os;
}

// Whenever DEBUG_MODE is 0 or more, unlike the argument checks: a warning
// when the library granted less than it was asked for, and a note when the
// checker asked it for less than the application required.
int MPO_Init_thread::checkPrerequisites() {
    MPO_Init::checkPrerequisites();
    if (DEBUG_MODE < 0) return 0;
    const int granted = provided ? *provided : our_threadlevel_provided;
    int result = 0;
    if (atMostServed(required) > granted) {
        std::stringstream text;
        text << "WARNING: " << getCallname() << ": provided is smaller than required"
             << "(required: " << getThreadLevelName(required) << " provided: " << getThreadLevelName(granted) << ")"
             << "\n";
        checks::report(*this, MPO_MSG_TYPE_WARNING, WARN_THREADLEVEL_NOT_ACHIEVED, text);
        result = WARN_THREADLEVEL_NOT_ACHIEVED;
    }
    if (required > kMostThreadLevel) {
        std::stringstream text;
        text << "NOTE: " << getCallname() << ": Teplax grants at most " << getThreadLevelName(kMostThreadLevel)
             << ", as it handles one MPI call of a process at a time: no two threads may call MPI at once"
             << "(required: " << getThreadLevelName(required) << " provided: " << getThreadLevelName(granted) << ")"
             << "\n";
        checks::report(*this, MPO_MSG_TYPE_NOTE, WARN_THREADLEVEL_NOT_ACHIEVED, text);
    }
    return result;
}

int MPO_Init_thread::callNativeMPI() {
    checkPrerequisites();
    return nativeResult;
}

// The thread-level warning leaves once per job, from world rank 0, ahead of
// this call; a rank 0 that is itself the server (a job of one process)
// has nobody to tell.  Without the library there is no checker.
int MPO_Init_thread::callDebugServer() {
    if (nativeResult != MPI_SUCCESS) return nativeResult;
    int rank = -1, size = -1;
    PMPI_Comm_rank(MPI_COMM_WORLD, &rank);
    PMPI_Comm_size(MPI_COMM_WORLD, &size);
    if (rank == 0 && rank != size - 1) callNativeMPI();
    return MPO_Init::callDebugServer();
}

}  // namespace MPO
