/*
 * Judges the handle, makes the real commit, and then brings the shared registry our_datatypes up
 * to date. The checks have to run first, because a successful commit changes the kind that they
 * read. Their result is not used to skip the call, so the library's own return code is what the
 * caller gets.
 */
#include "mpo_Type_commit.h"

#include "MPO_ResourceGatherer.h"
#include "mpo-envvar.h"

namespace MPO {

int MPO_Type_commit::checkPrerequisites() {
    // A finding on the pointer ends the checks here, since the next one reads the handle through
    // it.
    if (checks::checkPointer(*this, datatype, "datatype", checks::Histories())) return 0;
    checkDatatypeCommitted();
    return 0;
}

// Committing a predefined type changes nothing, so only a note says it is
// committed already; the null handle cannot be committed at all.
int MPO_Type_commit::checkDatatypeCommitted() {
    if (!datatype) return ERR_SUCCESS;
    const MPO_Datatype handle(*datatype);
    const checks::Histories histories = {checks::datatypeHistory(handle, "datatype")};
    auto entry = our_datatypes.find(handle);
    if (entry == our_datatypes.end()) {
        if (!checks::gateOpen(MPO_MSG_TYPE_ERROR)) return ERR_SUCCESS;
        return checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_DATATYPE_NOT_VALID, ": datatype is not valid!",
                                     histories);
    }
    // A negative DEBUG_MODE drops whatever is judged by kind, the null handle included; the
    // unknown-handle finding above is made before this test.
    if (DEBUG_MODE < 0) return ERR_SUCCESS;
    TEPLAX_ERR_CODES note = ERR_SUCCESS;
    switch (entry->second) {
        case KIND_OF_DATATYPE_NULL:
            return checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_DATATYPE_NULL,
                                         ": datatype is MPI_DATATYPE_NULL!", histories);
        // The ordinary case: a derived type still waiting for its commit.
        case KIND_OF_DATATYPE_NOT_COMMITTED:
            return ERR_SUCCESS;
        case KIND_OF_DATATYPE_C:
            note = NOTE_DATATYPE_COMMITTED_C;
            break;
        case KIND_OF_DATATYPE_C_AND_FORTRAN:
            note = NOTE_DATATYPE_COMMITTED_C_AND_FORTRAN;
            break;
        case KIND_OF_DATATYPE_FORTRAN:
            note = NOTE_DATATYPE_COMMITTED_FORTRAN;
            break;
        case KIND_OF_DATATYPE_REDUCTION_C:
        case KIND_OF_DATATYPE_REDUCTION_FORTRAN:
        case KIND_OF_DATATYPE_OPTIONAL_C:
        case KIND_OF_DATATYPE_OPTIONAL_FORTRAN:
        case KIND_OF_DATATYPE_CONSTRUCTION_ONLY:
            return ERR_SUCCESS;
        // A kind without a case above is reported as an implementation error, so a new kind needs
        // its own case here.
        default: {
            checks::Verdict implementation;
            implementation.found = true;
            implementation.code = ERR_IMPLEMENTATION;
            return checks::reportDatatypeVerdict(*this, implementation, checks::DetailTable(), histories);
        }
    }
    // Only the three committed kinds get this far: MPI_INT, registered as KIND_OF_DATATYPE_C,
    // draws NOTE_DATATYPE_COMMITTED_C.
    if (!checks::gateOpen(MPO_MSG_TYPE_NOTE)) return ERR_SUCCESS;
    return checks::reportFinding(*this, MPO_MSG_TYPE_NOTE, note, ": Datatype already committed!", histories);
}

int MPO_Type_commit::callNativeMPI() {
    checkPrerequisites();
    return followHandles([&] { return PMPI_Type_commit(datatype); });
}

// Only a derived type that the library committed becomes usable; a
// predefined or the null handle keeps its kind.
int MPO_Type_commit::followHandles(const RealFunction& real) {
    const int result = real();
    // A failed commit or a null pointer leaves the registry and the traces as they were.
    if (result == MPI_SUCCESS && datatype) {
        auto entry = our_datatypes.find(MPO_Datatype(*datatype));
        // INTERFACE_MODE 0 gives the C kind and other values the Fortran kind, so a second commit
        // of the same type draws the matching note.
        if (entry != our_datatypes.end() && entry->second == KIND_OF_DATATYPE_NOT_COMMITTED)
            entry->second = INTERFACE_MODE == 0 ? KIND_OF_DATATYPE_C : KIND_OF_DATATYPE_FORTRAN;
        // Done even when the registry entry kept its kind, as for MPI_INT.
        our_datatype_traces->findAndSetCommit(MPO_Datatype(*datatype), getSourceLocation());
    }
    return result;
}

}  // namespace MPO
