// One resource tracker per handle kind: what created, committed, used,
// derived and freed each handle, for the histories under a message and the
// report at MPI_Finalize.
#ifndef MPO_RESOURCEGATHERER_H
#define MPO_RESOURCEGATHERER_H

#include <ostream>
#include <string>

#include "mpo_SourceLocation.h"

namespace MPO {

template <class T>
class MPO_ResourceGatherer {
public:
    virtual void findAndSetFree(T handle, MPO_SourceLocation where) = 0;
    virtual void findAndSetCommit(T handle, MPO_SourceLocation where) = 0;
    virtual void findAndPrintTrace(T handle, std::ostream& os) = 0;
    virtual void findAndPrintTraceNamed(T handle, std::ostream& os, std::string argument) = 0;
    virtual void findAndTryAddDependendency(T handle, T base) = 0;
    virtual void findAndAddUsage(T handle, MPO_SourceLocation where) = 0;
    virtual void addAndSetCreation(T handle, MPO_SourceLocation where) = 0;
    virtual void remove(T handle) = 0;
    virtual int getMaxNumResourcesUsed() = 0;
    virtual int getNumResourcesNotFreed() = 0;
    virtual void printResourcesNotFreed(std::ostream& os) = 0;
    virtual void printResourcesUsedGraph(std::ostream& os) = 0;
    virtual void printResourcesUsedGraph(std::string fileName) = 0;

protected:
    // Trackers live to the end of the process and are never deleted
    // through this interface.
    ~MPO_ResourceGatherer() {}
};

}  // namespace MPO

#endif
