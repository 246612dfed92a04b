#include "MPO_Typehandlers.h"

#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"

namespace MPO {

namespace {
const checks::DetailTable& datatypeDetails() {
    static const checks::DetailTable details = {
        {ERR_DATATYPE_NOT_VALID, ": datatype is not valid!"},
        {ERR_DATATYPE_NULL, ": datatype is MPI_DATATYPE_NULL!"},
        {ERR_DATATYPE_NOT_COMMITTED, ": datatype is not committed!"},
        {ERR_DATATYPE_IS_C, ": datatype is C-Type!"},
        {ERR_DATATYPE_IS_FORTRAN, ": datatype is Fortran-Type!"},
        {WARN_DATATYPE_REDUCTION_C, ": datatype is for reduction functions (C)!"},
        {ERR_DATATYPE_REDUCTION_C, ": datatype is for reduction functions (C)!"},
        {ERR_DATATYPE_REDUCTION_FORTRAN, ": datatype is for reduction functions (Fortran)!"},
        {WARN_DATATYPE_REDUCTION_FORTRAN, ": datatype is for reduction functions (Fortran)!"},
        {WARN_DATATYPE_OPTIONAL_C, ": datatype is only optional!"},
        {ERR_DATATYPE_OPTIONAL_C, ": datatype is optional C-Type!"},
        {ERR_DATATYPE_OPTIONAL_FORTRAN, ": datatype is optional Fortran-type!"},
        {WARN_DATATYPE_OPTIONAL_FORTRAN, ": datatype is only optional!"},
        {ERR_DATATYPE_CONSTRUCTION_ONLY, ": datatype is for constructing derived datatypes!"},
    };
    return details;
}
}  // namespace

int MPO_Typehandlers::checkPrerequisites() {
    checkDatatype();
    return 0;
}

int MPO_Typehandlers::checkDatatype() {
    const checks::Verdict v = checks::judgeDatatypeFull(datatype);
    if (!v) return ERR_SUCCESS;
    return checks::reportDatatypeVerdict(*this, v, datatypeDetails(), {checks::datatypeHistory(datatype, "datatype")});
}

bool MPO_Typehandlers::isPredefined(const MPO_Datatype& handle) {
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
    return code == ERR_DATATYPE_NULL || code == ERR_DATATYPE_NOT_VALID ? ERR_SUCCESS : code;
}

const checks::DetailTable& bufferDetails() {
    static const checks::DetailTable details = {
        {ERR_DATATYPE_NULL, ": Datatype is MPI_DATATYPE_NULL!"},
        {ERR_DATATYPE_NOT_VALID, ": Datatype is not valid!"},
        {ERR_DATATYPE_NOT_COMMITTED, ": Datatype is not committed!"},
        {WARN_DATATYPE_OPTIONAL_C, ": Datatype is only optional!"},
        {ERR_DATATYPE_IS_FORTRAN, ": Datatype is Fortran-Type!"},
    };
    return details;
}

}  // namespace datatypes

void MPO_Typehandlers::recordUsage() { our_datatype_traces->findAndAddUsage(datatype, getSourceLocation()); }

}  // namespace MPO
