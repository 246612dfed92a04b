#include "MPO_Typeconstructors.h"

#include "MPO_ResourceGatherer.h"

namespace MPO {

void MPO_Typeconstructors::registerCreated(int result, const MPI_Datatype* newtype, const MPO_Datatype* from,
                                           int fromCount) {
    if (result == MPI_SUCCESS) enterCreated(newtype, KIND_OF_DATATYPE_NOT_COMMITTED, from, fromCount, getSourceLocation());
}

void MPO_Typeconstructors::enterCreated(const MPI_Datatype* newtype, KIND_OF_DATATYPE kind, const MPO_Datatype* from,
                                        int fromCount, const MPO_SourceLocation& where) {
    if (!newtype || *newtype == MPI_DATATYPE_NULL) return;
    const MPO_Datatype created(*newtype);
    our_datatypes[created] = kind;
    our_datatype_traces->addAndSetCreation(created, where);
    for (int i = 0; i < fromCount; ++i) our_datatype_traces->findAndTryAddDependendency(created, from[i]);
}

MPO_Typeconstructors::MPO_Typeconstructors() : count(-1), callid(-1) {}

MPO_Typeconstructors::MPO_Typeconstructors(int count, MPO_Datatype oldtype, int callid)
    : count(count), oldtype(oldtype), callid(callid) {}

int MPO_Typeconstructors::checkPrerequisites() { return 0; }

int MPO_Typeconstructors::checkCount(std::string /*name*/) { return 0; }
int MPO_Typeconstructors::checkDatatype() { return 0; }

}  // namespace MPO
