#include "mpo_Init_thread.h"

#include <sstream>

#include "MPO_Checks.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Init_thread::MPO_Init_thread(int* argc_, char*** argv_, int required_, int* provided_)
    : provided(provided_), required(required_) {
    argc = argc_;
    argv = argv_;
    nativeResult = PMPI_Init_thread(argc, argv, required, provided);
    startUp();
    our_threadlevel_required = required;
    our_threadlevel_provided = provided ? *provided : 0;
}

std::ostream& MPO_Init_thread::debugout(std::ostream& os) const {
    if (INTERFACE_MODE == 0) return os << getCallname() << "(*argc, ***argv, " << required << ", *provided)" << std::endl;
    if (INTERFACE_MODE == 1) return os << getCallname() << "(" << required << " , provided, ierror)" << std::endl;
    return os;
}

std::ostream& MPO_Init_thread::save(std::ostream& os) const {
    MPO_Init::save(os);
    serial::writeInt(os, required);
    return os;
}

std::istream& MPO_Init_thread::restore(std::istream& is) {
    MPO_Init::restore(is);
    if (is) serial::readInt(is, required);
    return finishRestore(is);
}

// A warning whenever DEBUG_MODE is 0 or more, unlike the argument checks.
int MPO_Init_thread::checkPrerequisites() {
    MPO_Init::checkPrerequisites();
    const int granted = provided ? *provided : our_threadlevel_provided;
    if (required <= granted || DEBUG_MODE < 0) return 0;
    std::stringstream text;
    text << "WARNING: " << getCallname() << ": provided is smaller than required"
         << "(required: " << getThreadLevelName(required) << " provided: " << getThreadLevelName(granted) << ")"
         << "\n";
    checks::report(*this, MPO_MSG_TYPE_WARNING, WARN_THREADLEVEL_NOT_ACHIEVED, text);
    return WARN_THREADLEVEL_NOT_ACHIEVED;
}

int MPO_Init_thread::callNativeMPI() {
    checkPrerequisites();
    return nativeResult;
}

// The thread-level warning leaves once per job, from world rank 0, ahead of
// this call; a rank 0 that is itself the server (a job of one process)
// has nobody to tell.
int MPO_Init_thread::callDebugServer() {
    int rank = -1, size = -1;
    PMPI_Comm_rank(MPI_COMM_WORLD, &rank);
    PMPI_Comm_size(MPI_COMM_WORLD, &size);
    if (rank == 0 && rank != size - 1) callNativeMPI();
    MPO_Init::callDebugServer();
    return 0;
}

}  // namespace MPO
