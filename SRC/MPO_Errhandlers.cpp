#include "MPO_Errhandlers.h"

#include <sstream>

#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"

namespace MPO {

namespace {

// Whether the registry holds any handler that the application made: until
// it does, no communicator can hold a counted handler and the library need
// not be asked.
bool userHandlersKnown() {
    const size_t predefined = MPO_Space::our_errhandlers.count(MPI_ERRORS_ARE_FATAL) +
                              MPO_Space::our_errhandlers.count(MPI_ERRORS_RETURN);
    return MPO_Space::our_errhandlers.size() > predefined;
}

// The library's answer for the last code in use: its own codes and those
// that MPI_Add_error_code gave out since, kept on its own MPI_COMM_WORLD.
int lastUsedCode() {
    int* last = nullptr;
    int flag = 0;
    if (PMPI_Comm_get_attr(MPI_COMM_WORLD, MPI_LASTUSEDCODE, &last, &flag) == MPI_SUCCESS && flag && last)
        return *last;
    return MPI_ERR_LASTCODE;
}

}  // namespace

bool MPO_Errhandlers::isPredefined(MPI_Errhandler errhandler) {
    return errhandler == MPI_ERRORS_ARE_FATAL || errhandler == MPI_ERRORS_RETURN;
}

void MPO_Errhandlers::enterCreated(const MPI_Errhandler* errhandler, const MPO_SourceLocation& where) {
    if (!errhandler || *errhandler == MPI_ERRHANDLER_NULL || isPredefined(*errhandler)) return;
    MPO_ErrhandlerRecord created;
    created.use_count = 1;
    our_errhandlers[*errhandler] = created;
    our_errhandler_traces->addAndSetCreation(*errhandler, where);
}

void MPO_Errhandlers::addReference(MPI_Errhandler errhandler) {
    if (isPredefined(errhandler)) return;
    auto entry = our_errhandlers.find(errhandler);
    if (entry != our_errhandlers.end()) ++entry->second.use_count;
}

void MPO_Errhandlers::dropReference(MPI_Errhandler errhandler) {
    if (isPredefined(errhandler)) return;
    auto entry = our_errhandlers.find(errhandler);
    if (entry != our_errhandlers.end() && --entry->second.use_count <= 0) our_errhandlers.erase(entry);
}

MPI_Errhandler MPO_Errhandlers::countedHandlerOf(const MPO_Comm& comm) {
    // Only a live communicator is asked: a freed one may point at released
    // memory, which the library would follow.
    if (!userHandlersKnown() || !checks::commUsable(comm)) return MPI_ERRHANDLER_NULL;
    MPI_Errhandler handler = MPI_ERRHANDLER_NULL;
    if (PMPI_Comm_get_errhandler(comm, &handler) != MPI_SUCCESS) return MPI_ERRHANDLER_NULL;
    const MPI_Errhandler held = handler;
    // The query took a reference of its own, which the communicator's
    // reference outlives.
    if (held != MPI_ERRHANDLER_NULL && !isPredefined(held)) PMPI_Errhandler_free(&handler);
    return held;
}

void MPO_Errhandlers::countInherited(const MPO_Comm& newcomm) { addReference(countedHandlerOf(newcomm)); }

void MPO_Errhandlers::countSet(MPI_Errhandler set, MPI_Errhandler replaced) {
    addReference(set);
    dropReference(replaced);
}

int MPO_Errhandlers::reportErrhandlerNotValid(const MPI_Errhandler* historyOf) const {
    if (!checks::gateOpen(MPO_MSG_TYPE_ERROR)) return 0;
    std::stringstream text;
    text << MSG_ERROR << getCallname() << ": errhandler is not valid!" << std::endl;
    if (historyOf) our_errhandler_traces->findAndPrintTraceNamed(*historyOf, text, "errhandler");
    return checks::report(*this, MPO_MSG_TYPE_ERROR, ERR_ERRHANDLER_NOT_VALID, text);
}

int MPO_Errhandlers::checkHandlerVariable(const MPI_Errhandler* variable) const {
    return checks::checkPointer(*this, variable, "errhandler", {});
}

int MPO_Errhandlers::checkCommOf(const MPO_Comm& comm, bool withHistory) const {
    if (withHistory) return checks::checkCommunicator(*this, comm, checks::kCommSpaced, {checks::commHistory(comm, "comm")});
    return checks::checkCommunicator(*this, comm, checks::kCommSpaced, {});
}

int MPO_Errhandlers::checkErrorcodeOf(int errorcode) const {
    if (errorcode >= 0 && errorcode <= lastUsedCode()) return 0;
    if (!checks::gateOpen(MPO_MSG_TYPE_ERROR)) return 0;
    return checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_ERRORCODE_NOT_VALID, ": errorcode is not valid!", {});
}

}  // namespace MPO
