#include "mpo_Op_create.h"

#include "MPO_Callbacks.h"
#include "MPO_Op.h"
#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"

namespace MPO {

int MPO_Op_create::checkPrerequisites() { return checks::checkPointer(*this, op, "op", {}); }

int MPO_Op_create::callNativeMPI() {
    checkPrerequisites();
    return followHandles([&] { return PMPI_Op_create(MPO_Callbacks::userOperator(function), commute, op); });
}

// A failed call made no operator: nothing is registered then.
int MPO_Op_create::followHandles(const RealFunction& real) {
    // MPI writes *op during the call, so registering has to wait until after it.
    const int result = real();
    if (result != MPI_SUCCESS || !op) return result;
    insertOp();
    our_op_traces->addAndSetCreation(*op, getSourceLocation());
    return result;
}

int MPO_Op_create::insertOp() {
    if (op) our_ops.insert(MPO_Op(*op));
    return 0;
}

}  // namespace MPO
