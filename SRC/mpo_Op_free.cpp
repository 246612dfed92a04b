/*
 * Judges the operator, runs MPI_Op_free and then takes a user-defined operator out of our_ops and
 * marks it freed in our_op_traces. Findings are only reported: the real call follows in any case.
 */
#include "mpo_Op_free.h"

#include "MPO_Op.h"
#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"

namespace MPO {

int MPO_Op_free::checkPrerequisites() {
    checkOp();
    return 0;
}

// A predefined operator belongs to the library and stays registered.
int MPO_Op_free::checkOp() {
    // A null op has no handle to look up.
    if (!op || !checks::gateOpen(MPO_MSG_TYPE_ERROR)) return 0;
    const MPO_Op handle(*op);
    const checks::Histories histories = {checks::opHistory(handle, "op")};
    // Tested first, because predefined operators are registered too and would pass the lookup in
    // our_ops below.
    if (our_op_names.count(handle) != 0)
        return checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_OP_NOT_VALID,
                                     ": Predefined operation must not be freed!", histories);
    if (our_ops.count(handle) != 0) return 0;
    return checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_OP_NOT_VALID,
                                 ": Operation to free doesn't exist (or is already freed)!", histories);
}

int MPO_Op_free::callNativeMPI() {
    checkPrerequisites();
    return followHandles([&] { return PMPI_Op_free(op); });
}

int MPO_Op_free::followHandles(const RealFunction& real) {
    if (!op) return real();
    // MPI_Op_free sets *op to MPI_OP_NULL, so the handle is copied first; the registry could not
    // find the entry afterwards.
    const MPO_Op kept(*op);
    const int result = real();
    if (our_op_names.count(kept) == 0) {
        our_ops.erase(kept);
        our_op_traces->findAndSetFree(kept, getSourceLocation());
    }
    return result;
}

}  // namespace MPO
