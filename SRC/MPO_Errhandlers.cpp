#include "MPO_Errhandlers.h"

#include "MPO_ResourceGatherer.h"

namespace MPO {

void MPO_Errhandlers::enterCreated(const MPI_Errhandler* errhandler, const MPO_SourceLocation& where) {
    if (!errhandler || *errhandler == MPI_ERRHANDLER_NULL) return;
    our_errhandlers.insert({*errhandler, MPO_ErrhandlerRecord()});
    our_errhandler_traces->addAndSetCreation(*errhandler, where);
}

void MPO_Errhandlers::countUse(MPI_Errhandler errhandler) {
    auto entry = our_errhandlers.find(errhandler);
    if (entry != our_errhandlers.end()) ++entry->second.use_count;
}

}  // namespace MPO
