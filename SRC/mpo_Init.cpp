#include "mpo_Init.h"

#include "MPO_ReturnCounters.h"

#include <iostream>

#include "MPO_LogToServer.h"
#include "mpo-debugserver.h"
#include "mpo-envvar.h"
#include "mpo-messenger.h"
#include "mpo-profile-state.h"
#include "mpo-serverlog.h"

namespace MPO {

namespace {

// With one process the only process would be the server, and nobody would
// run the application: a silent end with status 0 would pass for a run
// that found nothing.
[[noreturn]] void endJobOfOneProcess() {
    std::cerr << "Teplax: this job has one process, and the checker needs one process more than the application: "
                 "the last process of the job becomes the debug server. Nothing was run. Start the program with "
                 "mpirun and one process more than it needs (mpirun -np 3 for two application processes)."
              << std::endl;
    MPO_Space::our_returns.close();
    PMPI_Finalize();
    endServerProcess(1);
}

}  // namespace

// When the library fails to initialise, the checker does not start on this
// process: its calls go to the library unchecked, and MPI_Init returns the
// library's error.
MPO_Init::MPO_Init(int* argc_, char*** argv_) : argc(argc_), argv(argv_) {
    nativeResult = PMPI_Init(argc, argv);
    if (nativeResult != MPI_SUCCESS) return;
    startUp();
    our_threadlevel_required = 0;
    our_threadlevel_provided = 0;
}

void MPO_Init::startUp() {
    initCommAndEnv();
    initFactories();
    initErrhandlers();
    initDatatypes();
    initCommunicators();
    initOperations();
    initGroups();
    initLogfile();
    buffer_attached = 0;
}

int MPO_Init::initCommAndEnv() {
    int rank = 0, size = 0;
    PMPI_Comm_rank(MPI_COMM_WORLD, &rank);
    PMPI_Comm_size(MPI_COMM_WORLD, &size);
    PMPI_Comm_split(MPI_COMM_WORLD, rank == size - 1 ? 1 : 0, rank, &our_mpi_comm_world);
    // The application world is MPI_COMM_WORLD to the application, by name
    // too; a name the application gives it later replaces this one.
    if (our_mpi_comm_world != MPI_COMM_NULL) PMPI_Comm_set_name(our_mpi_comm_world, "MPI_COMM_WORLD");
    our_channel.setCommunicator(MPI_COMM_WORLD);
    our_returns.open(MPI_COMM_WORLD, size - 1);
    MPO_run_state = MPO_RUN_SERVED;
    setSettingNotices(rank == size - 1);
    readSettings(SettingReader::StartUp);
    return 0;
}

int MPO_Init::initDatatypes() {
    initDatatypeNull();
    initDatatypeElementaryC();
    initDatatypeElementaryFortran();
    initDatatypeReductionC();
    initDatatypeReductionFortran();
    initDatatypeOptionalC();
    initDatatypeOptionalFortran();
    initDatatypeConstructDerivedDatatypes();
    return 0;
}

// Every log type is written by the server; a client only forwards.  A type
// the server does not know still gets the forwarding sink, so that no
// finding is ever handed to a missing sink; the server then writes the
// plain-text log.
int MPO_Init::initLogfile() {
    readSettings(SettingReader::LogFile);
    if (!our_log) our_log = new MPO_LogToServer();
    return 0;
}

std::ostream& MPO_Init::debugout(std::ostream& os) const {
    if (INTERFACE_MODE == 0) return os << getCallname() << "(*argc, ***argv)" << std::endl;
    if (INTERFACE_MODE == 1) return os << getCallname() << "(ierror)" << std::endl;
    return os;
}

int MPO_Init::callNativeMPI() {
    checkPrerequisites();
    // The real call was made in the constructor and MPI may be initialised only once, so the
    // stored result is returned.
    return nativeResult;
}

int MPO_Init::callDebugServer() {
    if (nativeResult != MPI_SUCCESS) return nativeResult;
    initResourceGatherers();
    return becomeServerOrWait();
}

int MPO_Init::becomeServerOrWait() {
    int rank = -1, size = -1;
    PMPI_Comm_rank(MPI_COMM_WORLD, &rank);
    PMPI_Comm_size(MPI_COMM_WORLD, &size);
    if (size == 1) endJobOfOneProcess();
    if (rank == size - 1) {
        DebugServer server(our_channel);
        server.runMainLoop();
    }
    our_channel.sendGroupAndWait(getFamilyId(), getId(), this, -1);
    return nativeResult;
}

}  // namespace MPO
