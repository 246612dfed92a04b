/*
 * Judges the one datatype a call works on and records its use in our_datatype_traces. The family's
 * own check is the full one and reads the member datatype. The reduced check for buffers is a free
 * function that takes the call, handle, texts and histories as arguments, so call objects outside
 * this family can use it.
 */
#include "MPO_Typehandlers.h"

#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"

namespace MPO {

int MPO_Typehandlers::checkPrerequisites() {
    checkDatatype();
    return 0;
}

int MPO_Typehandlers::checkDatatype() {
    const checks::Verdict v = checks::judgeDatatypeFull(datatype);
    if (!v) return ERR_SUCCESS;
    static const checks::DetailTable details = checks::datatypeDetails(": datatype");
    return checks::reportDatatypeVerdict(*this, v, details, {checks::datatypeHistory(datatype, "datatype")});
}

bool MPO_Typehandlers::isPredefined(const MPO_Datatype& handle) {
    // Presence in the table of names decides, without asking the MPI library.
    return MPO_Space::our_datatype_names.count(handle) != 0;
}

namespace datatypes {
int checkBufferDatatype(const MPO_Callobject& call, const MPO_Datatype& datatype, const checks::DetailTable& details,
                        const checks::Histories& histories) {
    checks::ReducedRows rows;
    rows.optional = true;
    rows.fortranInC = true;
    const checks::Verdict v = checks::judgeDatatypeReduced(datatype, rows);
    if (!v) return ERR_SUCCESS;
    const int code = checks::reportDatatypeVerdict(call, v, details, histories);
    // Both errors have been reported by now; only the return value is flattened. ERR_DATATYPE_NULL
    // comes back as ERR_SUCCESS, while ERR_DATATYPE_IS_FORTRAN comes back unchanged.
    return code == ERR_DATATYPE_NULL || code == ERR_DATATYPE_NOT_VALID ? ERR_SUCCESS : code;
}

const checks::DetailTable& bufferDetails() {
    // Static storage keeps the returned reference valid after the function ends.
    static const checks::DetailTable details =
        checks::datatypeDetails(": Datatype", {ERR_DATATYPE_NULL, ERR_DATATYPE_NOT_VALID, ERR_DATATYPE_NOT_COMMITTED,
                                               WARN_DATATYPE_OPTIONAL_C, ERR_DATATYPE_IS_FORTRAN});
    return details;
}

}  // namespace datatypes

void MPO_Typehandlers::recordUsage() { our_datatype_traces->findAndAddUsage(datatype, getSourceLocation()); }

}  // namespace MPO
