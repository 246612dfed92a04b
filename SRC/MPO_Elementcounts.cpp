/*
 * Wraps a query that derives a count from a status and a datatype: checkAndCall judges the
 * arguments, records the datatype's use, makes the real call and then looks at the count. Findings
 * do not stop the call; only a null status or count does.
 */
#include "MPO_Elementcounts.h"

#include "MPO_ResourceGatherer.h"
#include "MPO_Typehandlers.h"
#include "mpo-envvar.h"

namespace MPO {

int MPO_Elementcounts::checkPrerequisites() {
    checkDatatype();
    checks::checkPointer(*this, status, "status", histories());
    checks::checkPointer(*this, count, "count", histories());
    return 0;
}

int MPO_Elementcounts::checkDatatype() {
    return datatypes::checkBufferDatatype(*this, datatype, datatypes::bufferDetails(), histories());
}

int MPO_Elementcounts::checkCountUndefined() {
    // For example, 6 bytes received and counted as 4-byte ints are no whole number of items, which
    // MPI_Get_count answers with MPI_UNDEFINED.
    if (!count || *count != MPI_UNDEFINED || !checks::gateOpen(MPO_MSG_TYPE_WARNING)) return ERR_SUCCESS;
    return checks::reportFinding(*this, MPO_MSG_TYPE_WARNING, WARN_COUNT_UNDEFINED, ": Count is MPI_UNDEFINED! ",
                                 histories());
}

// The library reads the status and writes the count without testing for
// null.
int MPO_Elementcounts::checkAndCall(int (*real)(const MPI_Status*, MPI_Datatype, int*)) {
    checkPrerequisites();
    our_datatype_traces->findAndAddUsage(datatype, getSourceLocation());
    if (!status || !count) return checks::refuseArgument();
    const int result = real(status, datatype, count);
    // After a failure *count may be unset, so it is read only on success.
    if (result == MPI_SUCCESS) checkCountUndefined();
    return result;
}

}  // namespace MPO
