/*
 * Judges a structure's element types one by one, records the use of each, and passes the new type
 * to registerCreated with those elements as its parts. callNativeMPI runs the family's checks,
 * then the structure's own, and makes the real call through followHandles whatever the checks
 * returned.
 */
#include "mpo_Type_struct.h"

#include <sstream>
#include <vector>

#include "MPO_ResourceGatherer.h"
#include "mpo-envvar.h"

namespace MPO {

int MPO_Type_struct::callNativeMPI() {
    checkPrerequisites();
    checkPrerequisites2();
    // A null array or a count of 0 or less records no use, since the checks above do not stop the
    // call.
    for (int i = 0; array_of_types && i < count; ++i)
        our_datatype_traces->findAndAddUsage(MPO_Datatype(array_of_types[i]), getSourceLocation());
    return followHandles(
        [&] { return PMPI_Type_struct(count, array_of_blocklengths, array_of_displacements, array_of_types, newtype); });
}

int MPO_Type_struct::followHandles(const RealFunction& real) {
    const int result = real();
    // Without success, or without a place to read the new handle from, there is nothing to
    // register.
    if (result != MPI_SUCCESS || !newtype) return result;
    std::vector<MPO_Datatype> parts;
    // A null array leaves parts empty, so the size passed on is 0 and not count.
    for (int i = 0; array_of_types && i < count; ++i) parts.push_back(MPO_Datatype(array_of_types[i]));
    registerCreated(result, newtype, parts.data(), static_cast<int>(parts.size()));
    return result;
}

int MPO_Type_struct::checkPrerequisites2() {
    checkBlocklengthArray();
    checkArray(array_of_displacements, "array_of_displacements", checks::Histories());
    checkDatatypeArrayTypeStruct();
    checkNewtype(newtype);
    return 0;
}

int MPO_Type_struct::checkBlocklengthArray() { return checkBlocklengths(array_of_blocklengths, checks::Histories()); }

// The MPI standard lets a structure hold uncommitted types and place
// MPI_LB and MPI_UB anywhere among its elements, so neither is judged.
int MPO_Type_struct::checkDatatypeArrayTypeStruct() {
    // With no elements the array is never read, so a null array_of_types draws no finding here.
    if (count <= 0) return ERR_SUCCESS;
    if (!array_of_types) return checkArray(array_of_types, "array_of_types", checks::Histories());
    // The loop goes on after a finding, so each bad element is reported; the value returned
    // belongs to the last report.
    int result = ERR_SUCCESS;
    for (int i = 0; i < count; ++i) {
        const MPO_Datatype element(array_of_types[i]);
        const checks::Verdict v =
            checks::judgeDatatypeFull(element, checks::Uncommitted::Pass, checks::ConstructionOnly::Pass);
        if (!v) continue;
        std::ostringstream name;
        name << "oldtype[" << i << "]";
        const checks::Histories histories = {checks::datatypeHistory(element, name.str())};
        // This code has its own report; continue keeps the element from being reported again
        // below.
        if (v.code == ERR_IMPLEMENTATION) {
            result = checks::reportDatatypeVerdict(*this, v, checks::DetailTable(), histories);
            continue;
        }
        // The not-valid, null and C-type findings put no blank before the
        // bracket: log readers match these texts byte for byte.
        const bool blank = v.code != ERR_DATATYPE_NOT_VALID && v.code != ERR_DATATYPE_NULL && v.code != ERR_DATATYPE_IS_C;
        std::ostringstream detail;
        // For element 2, ERR_DATATYPE_NOT_VALID starts the text with ": datatype[2] ", while a
        // code outside those three starts it with ": datatype [2] ".
        detail << ": datatype" << (blank ? " [" : "[") << i << "] " << checks::datatypeWords(v.code);
        result = checks::reportFinding(*this, v.type, v.code, detail.str(), histories);
    }
    return result;
}

}  // namespace MPO
