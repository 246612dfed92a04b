#include "mpo_Init_thread.h"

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

int MPO_Init_thread::checkPrerequisites() { return 0; }

int MPO_Init_thread::callNativeMPI() {
    checkPrerequisites();
    return nativeResult;
}

int MPO_Init_thread::callDebugServer() {
    initResourceGatherers();
    int rank = -1;
    PMPI_Comm_rank(MPI_COMM_WORLD, &rank);
    if (rank == 0) callNativeMPI();
    return becomeServerOrWait();
}

}  // namespace MPO
