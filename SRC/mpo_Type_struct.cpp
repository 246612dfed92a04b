#include "mpo_Type_struct.h"

#include <sstream>
#include <vector>

#include "MPO_ResourceGatherer.h"
#include "mpo-envvar.h"

namespace MPO {

int MPO_Type_struct::callNativeMPI() {
    checkPrerequisites();
    checkPrerequisites2();
    for (int i = 0; array_of_types && i < count; ++i)
        our_datatype_traces->findAndAddUsage(MPO_Datatype(array_of_types[i]), getSourceLocation());
    return followHandles(
        [&] { return PMPI_Type_struct(count, array_of_blocklengths, array_of_displacements, array_of_types, newtype); });
}

int MPO_Type_struct::followHandles(const RealFunction& real) {
    const int result = real();
    if (result != MPI_SUCCESS || !newtype) return result;
    std::vector<MPO_Datatype> parts;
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

namespace {
// The words after ": datatype", by code: whether a blank stands before the
// bracket, and what follows "] ".
struct ElementWords {
    bool blank;
    const char* words;
};
ElementWords elementWords(TEPLAX_ERR_CODES code) {
    switch (code) {
        case ERR_DATATYPE_NOT_VALID:
            return {false, "is not valid!"};
        case ERR_DATATYPE_NULL:
            return {false, "is MPI_DATATYPE_NULL!"};
        case ERR_DATATYPE_IS_C:
            return {false, "is C-Type!"};
        case ERR_DATATYPE_IS_FORTRAN:
            return {true, "is Fortran-Type!"};
        case WARN_DATATYPE_REDUCTION_C:
        case ERR_DATATYPE_REDUCTION_C:
            return {true, "is for reduction functions (C)!"};
        case ERR_DATATYPE_REDUCTION_FORTRAN:
        case WARN_DATATYPE_REDUCTION_FORTRAN:
            return {true, "is for reduction functions (Fortran)!"};
        case ERR_DATATYPE_OPTIONAL_C:
            return {true, "is optional C-Type!"};
        case ERR_DATATYPE_OPTIONAL_FORTRAN:
            return {true, "is optional Fortran-type!"};
        default:  // WARN_DATATYPE_OPTIONAL_C, WARN_DATATYPE_OPTIONAL_FORTRAN
            return {true, "is only optional!"};
    }
}
}  // namespace

// The MPI standard lets a structure hold uncommitted types and place
// MPI_LB and MPI_UB anywhere among its elements, so neither is judged.
int MPO_Type_struct::checkDatatypeArrayTypeStruct() {
    if (count <= 0) return ERR_SUCCESS;
    if (!array_of_types) return checkArray(array_of_types, "array_of_types", checks::Histories());
    int result = ERR_SUCCESS;
    for (int i = 0; i < count; ++i) {
        const MPO_Datatype element(array_of_types[i]);
        const checks::Verdict v =
            checks::judgeDatatypeFull(element, checks::Uncommitted::Pass, checks::ConstructionOnly::Pass);
        if (!v) continue;
        std::ostringstream name;
        name << "oldtype[" << i << "]";
        const checks::Histories histories = {checks::datatypeHistory(element, name.str())};
        if (v.code == ERR_IMPLEMENTATION) {
            result = checks::reportDatatypeVerdict(*this, v, checks::DetailTable(), histories);
            continue;
        }
        const ElementWords words = elementWords(v.code);
        std::ostringstream detail;
        detail << ": datatype" << (words.blank ? " [" : "[") << i << "] " << words.words;
        result = checks::reportFinding(*this, v.type, v.code, detail.str(), histories);
    }
    return result;
}

}  // namespace MPO
