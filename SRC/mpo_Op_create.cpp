#include "mpo_Op_create.h"

#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Op_create::MPO_Op_create() : function(nullptr), commute(-1), op(nullptr) {}

MPO_Op_create::MPO_Op_create(MPI_User_function* function, int commute, MPI_Op* op) : function(function), commute(commute), op(op) {}

std::ostream& MPO_Op_create::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*function";
    os << ", commute = " << commute;
    os << ", *op";
    return endEcho(os);
}

std::ostream& MPO_Op_create::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, commute);
    return os;
}

std::istream& MPO_Op_create::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, commute);
    return finishRestore(is);
}

int MPO_Op_create::checkPrerequisites() { return checks::checkPointer(*this, op, "op", {}); }

int MPO_Op_create::callNativeMPI() {
    checkPrerequisites();
    return followHandles([&] { return PMPI_Op_create(function, commute, op); });
}

// A failed call made no operator: nothing is registered then.
int MPO_Op_create::followHandles(const RealFunction& real) {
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
