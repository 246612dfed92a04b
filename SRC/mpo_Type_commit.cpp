#include "mpo_Type_commit.h"

#include "MPO_ResourceGatherer.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Type_commit::MPO_Type_commit() : MPO_Typehandlers(MPO_Datatype()), datatype(nullptr) {}

MPO_Type_commit::MPO_Type_commit(MPI_Datatype* datatype) : MPO_Typehandlers(MPO_Datatype()), datatype(datatype) {}

std::ostream& MPO_Type_commit::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*datatype";
    return endEcho(os);
}

std::ostream& MPO_Type_commit::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    return os;
}

std::istream& MPO_Type_commit::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    return finishRestore(is);
}

int MPO_Type_commit::callNativeMPI() {
    checkPrerequisites();
    const int result = PMPI_Type_commit(datatype);
    // A committed type is judged by the interface that committed it.
    if (result == MPI_SUCCESS && datatype) {
        auto entry = our_datatypes.find(MPO_Datatype(*datatype));
        if (entry != our_datatypes.end() && entry->second == KIND_OF_DATATYPE_NOT_COMMITTED)
            entry->second = INTERFACE_MODE == 0 ? KIND_OF_DATATYPE_C : KIND_OF_DATATYPE_FORTRAN;
        our_datatype_traces->findAndSetCommit(MPO_Datatype(*datatype), getSourceLocation());
    }
    return result;
}

}  // namespace MPO
