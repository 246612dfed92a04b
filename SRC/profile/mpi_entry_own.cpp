// The entry points that do something else than send one checked call:
// start-up, the initialisation query, shutdown and the two timers.
#include <memory>

#include "MPO_Callobject.h"
#include "mpo-messenger.h"
#include "mpo_Finalize.h"
#include "mpo_Init.h"
#include "mpo_Init_thread.h"
#include "mpo_Initialized.h"
#include "mpi_checked_call.h"
#include "teplax.h"

namespace {

// MPI_Init, MPI_Init_thread, MPI_Initialized and MPI_Finalize reach the
// server whatever the switch says, and leave checking on.
template <class Call>
int sendAlways(Call& call) {
    MPO::MPO_InCall inCall;
    return call.callDebugServer();
}

// The start-up itself runs in the call object's constructor.
template <class Make>
int startUp(Make make, int line, char* file) {
    auto call = [&] {
        MPO::MPO_InCall inCall;
        return make();
    }();
    if (line != 0) call->setSourceLocation(line, file);
    return sendAlways(*call);
}

// Before MPI_Init (also from a static constructor of another library) and
// after MPI_Finalize no server serves the process: only the real library
// can answer.
int initialized(int* flag, int line, char* file) {
    int finalized = 0;
    PMPI_Finalized(&finalized);
    if (MPO::MPO_run_state != MPO_RUN_SERVED || finalized) return PMPI_Initialized(flag);
    MPO::MPO_Initialized call = [&] {
        MPO::MPO_InCall inCall;
        return MPO::MPO_Initialized(flag);
    }();
    if (line != 0) call.setSourceLocation(line, file);
    return sendAlways(call);
}

// MPI_Finalize goes through the server even while checking is off, since
// the server waits for every client's shutdown; without a server (before
// start-up, or a second time) the library alone answers.
int finalize(int line, char* file) {
    if (MPO::MPO_run_state != MPO_RUN_SERVED) return PMPI_Finalize();
    MPO::MPO_Finalize call;
    if (line != 0) call.setSourceLocation(line, file);
    return sendAlways(call);
}

}  // namespace

extern "C" {

int MPI_Init(int* argc, char*** argv) {
    return startUp([&] { return std::make_unique<MPO::MPO_Init>(argc, argv); }, 0, nullptr);
}

int MPI_SOURCEINFO_Init(int* argc, char*** argv, int line, char* file) {
    return startUp([&] { return std::make_unique<MPO::MPO_Init>(argc, argv); }, line, file);
}

int MPI_Init_thread(int* argc, char*** argv, int required, int* provided) {
    return startUp([&] { return std::make_unique<MPO::MPO_Init_thread>(argc, argv, required, provided); }, 0, nullptr);
}

int MPI_SOURCEINFO_Init_thread(int* argc, char*** argv, int required, int* provided, int line, char* file) {
    return startUp([&] { return std::make_unique<MPO::MPO_Init_thread>(argc, argv, required, provided); }, line, file);
}

int MPI_Initialized(int* flag) { return initialized(flag, 0, nullptr); }
int MPI_SOURCEINFO_Initialized(int* flag, int line, char* file) { return initialized(flag, line, file); }

int MPI_Finalize(void) { return finalize(0, nullptr); }
int MPI_SOURCEINFO_Finalize(int line, char* file) { return finalize(line, file); }

double MPI_Wtime(void) { return PMPI_Wtime(); }
double MPI_Wtick(void) { return PMPI_Wtick(); }

}
