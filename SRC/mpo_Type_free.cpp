/*
 * Judges the handle, makes the real free, and drops a freed derived type from our_datatypes. The
 * checks come first, because they look the handle up in the registry that followHandles changes;
 * their result does not hold the call back.
 */
#include "mpo_Type_free.h"

#include <sstream>

#include "MPO_ResourceGatherer.h"
#include "mpo-envvar.h"

namespace MPO {

int MPO_Type_free::checkPrerequisites() {
    if (checks::checkPointer(*this, datatype, "datatype", checks::Histories())) return 0;
    checkDatatype();
    return 0;
}

int MPO_Type_free::checkDatatype() {
    if (!datatype || !checks::gateOpen(MPO_MSG_TYPE_ERROR)) return ERR_SUCCESS;
    const MPO_Datatype handle(*datatype);
    const checks::Histories histories = {checks::datatypeHistory(handle, "datatype")};
    // The null handle must be tested first: start-up registers it among the predefined types, so
    // the not-valid test below would not catch it.
    if (static_cast<MPI_Datatype>(handle) == MPI_DATATYPE_NULL)
        checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_DATATYPE_NULL,
                              ": Datatype is MPI_DATATYPE_NULL (already freed)!", histories);
    else if (our_datatypes.count(handle) == 0)
        checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_DATATYPE_NOT_VALID, ": Datatype is NOT valid!", histories);
    else if (isPredefined(handle)) {
        std::ostringstream detail;
        detail << ": Predefined datatype " << handle << " must not be freed!";
        checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_DATATYPE_NOT_VALID, detail.str(), histories);
    }
    return 0;
}

int MPO_Type_free::callNativeMPI() {
    checkPrerequisites();
    return followHandles([&] { return PMPI_Type_free(datatype); });
}

// The type leaves the registry only when the library freed it, and a
// predefined type never does: the checks go on knowing it.
int MPO_Type_free::followHandles(const RealFunction& real) {
    // Copied before the real call, because a successful MPI_Type_free sets *datatype to
    // MPI_DATATYPE_NULL and the erase and the trace below need the old handle.
    const MPO_Datatype freed = heldBy(datatype);
    const int result = real();
    if (result == MPI_SUCCESS && datatype && !isPredefined(freed)) {
        our_datatypes.erase(freed);
        our_datatype_traces->findAndSetFree(freed, getSourceLocation());
    }
    return result;
}

}  // namespace MPO
