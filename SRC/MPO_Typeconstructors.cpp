/*
 * Judges the arguments of a datatype constructor and, after a successful real call, enters the new
 * type into our_datatypes and our_datatype_traces. The checks report their findings and return a
 * code, but checkPrerequisites drops the codes, so a finding does not keep the real call from
 * running. followHandles makes that call and registers the result with the old type as its single
 * source. enterCreated is static and takes kind and location as arguments, so it serves callers
 * that have no object of this family.
 */
#include "MPO_Typeconstructors.h"

#include <sstream>

#include "MPO_ResourceGatherer.h"
#include "mpo-envvar.h"

namespace MPO {

void MPO_Typeconstructors::registerCreated(int result, const MPI_Datatype* newtype, const MPO_Datatype* from,
                                           int fromCount) {
    // The variable is read only after success, since a failed call need not have written a handle
    // to it.
    if (result == MPI_SUCCESS) enterCreated(newtype, KIND_OF_DATATYPE_NOT_COMMITTED, from, fromCount, getSourceLocation());
}

int MPO_Typeconstructors::followHandles(const RealFunction& real) {
    const int result = real();
    registerCreated(result, newtype, &oldtype, 1);
    return result;
}

void MPO_Typeconstructors::enterCreated(const MPI_Datatype* newtype, KIND_OF_DATATYPE kind, const MPO_Datatype* from,
                                        int fromCount, const MPO_SourceLocation& where) {
    if (!newtype || *newtype == MPI_DATATYPE_NULL) return;
    const MPO_Datatype created(*newtype);
    // Assignment replaces an entry still stored under the same handle value, which MPI may hand
    // out again after a free.
    our_datatypes[created] = kind;
    our_datatype_traces->addAndSetCreation(created, where);
    // With a fromCount of 0 the type is entered without dependencies and from is not read.
    for (int i = 0; i < fromCount; ++i) our_datatype_traces->findAndTryAddDependendency(created, from[i]);
}

int MPO_Typeconstructors::checkPrerequisites() {
    checkCount(MSG_COUNT);
    if (getId() != MPO_CALL_ID_TYPE_STRUCT) checkDatatype();
    return 0;
}

int MPO_Typeconstructors::checkCount(std::string name) {
    return checks::checkCountOrSize(*this, count, name, checks::CountForm::Count, oldtypeHistories());
}

int MPO_Typeconstructors::checkDatatype() {
    const checks::Verdict v =
        checks::judgeDatatypeFull(oldtype, checks::Uncommitted::Pass, checks::ConstructionOnly::Pass);
    if (!v) return ERR_SUCCESS;
    // No row for what the judge passes here: an uncommitted or a
    // construction-only old type.
    static const checks::DetailTable details = checks::datatypeDetails(
        ": oldtype", {ERR_DATATYPE_NOT_VALID, ERR_DATATYPE_NULL, ERR_DATATYPE_IS_C, ERR_DATATYPE_IS_FORTRAN,
                      WARN_DATATYPE_REDUCTION_C, ERR_DATATYPE_REDUCTION_C, ERR_DATATYPE_REDUCTION_FORTRAN,
                      WARN_DATATYPE_REDUCTION_FORTRAN, WARN_DATATYPE_OPTIONAL_C, ERR_DATATYPE_OPTIONAL_C,
                      ERR_DATATYPE_OPTIONAL_FORTRAN, WARN_DATATYPE_OPTIONAL_FORTRAN});
    return checks::reportDatatypeVerdict(*this, v, details, oldtypeHistories());
}

int MPO_Typeconstructors::checkOneBlocklength(int blocklength) {
    // With the error gate closed, a length of -1 fails this test and the one for zero too, and
    // ends as ERR_SUCCESS without a report.
    if (blocklength < 0 && checks::gateOpen(MPO_MSG_TYPE_ERROR))
        return checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_BLOCKLENGTH_NEGATIVE, ": blocklength less than 0!",
                                     oldtypeHistories());
    if (blocklength == 0 && checks::gateOpen(MPO_MSG_TYPE_WARNING))
        return checks::reportFinding(*this, MPO_MSG_TYPE_WARNING, WARN_BLOCKLENGTH_ZERO, ": blocklength = 0!",
                                     oldtypeHistories());
    return ERR_SUCCESS;
}

int MPO_Typeconstructors::checkBlocklengths(const int* blocklengths, const checks::Histories& histories) {
    // This has to come before the loop, which reads the array. With a count of 0 or less, both are
    // skipped and the result is ERR_SUCCESS, even for a null array.
    if (count > 0 && !blocklengths) return checkArray(blocklengths, "array_of_blocklengths", histories);
    // Keeps the latest finding, not the gravest: with both gates open, lengths {-1, 0} report an
    // error for entry 0, then a warning for entry 1, and the warning's result is returned.
    int result = ERR_SUCCESS;
    for (int i = 0; i < count; ++i) {
        const int length = blocklengths[i];
        // Good entries leave before the string stream is built, so a long valid array does not pay
        // for one per entry.
        if (length > 0) continue;
        std::ostringstream detail;
        if (length < 0 && checks::gateOpen(MPO_MSG_TYPE_ERROR)) {
            detail << ": blocklength[" << i << "] less than 0!";
            result = checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_BLOCKLENGTH_NEGATIVE, detail.str(), histories);
        } else if (length == 0 && checks::gateOpen(MPO_MSG_TYPE_WARNING)) {
            detail << ": blocklength[" << i << "] = 0!";
            result = checks::reportFinding(*this, MPO_MSG_TYPE_WARNING, WARN_BLOCKLENGTH_ZERO, detail.str(), histories);
        }
    }
    return result;
}

int MPO_Typeconstructors::checkArray(const void* array, const char* name, const checks::Histories& histories) {
    return checks::checkArray(*this, array, count, name, histories);
}

int MPO_Typeconstructors::checkNewtype(const MPI_Datatype* newtype) {
    return checks::checkPointer(*this, newtype, "newtype", oldtypeHistories());
}

void MPO_Typeconstructors::recordOldtypeUsage() { our_datatype_traces->findAndAddUsage(oldtype, getSourceLocation()); }

}  // namespace MPO
