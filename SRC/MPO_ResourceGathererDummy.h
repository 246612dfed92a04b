// The tracker that tracks nothing (resource tracing switched off).
#ifndef MPO_RESOURCEGATHERERDUMMY_H
#define MPO_RESOURCEGATHERERDUMMY_H

#include "MPO_ResourceGatherer.h"

namespace MPO {

// Offers the same interface as the full tracker, so that callers can record creations, uses and
// frees without asking whether tracing is on. The methods ignore their arguments and keep no
// state: printing adds nothing to the stream, and no usage file is written.
template <class T>
class MPO_ResourceGathererDummy : public MPO_ResourceGatherer<T> {
public:
    void findAndSetFree(T, MPO_SourceLocation) override {}
    void findAndSetCommit(T, MPO_SourceLocation) override {}
    void findAndPrintTrace(T, std::ostream&) override {}
    void findAndPrintTraceNamed(T, std::ostream&, std::string) override {}
    void findAndTryAddDependendency(T, T) override {}
    void findAndAddUsage(T, MPO_SourceLocation) override {}
    void addAndSetCreation(T, MPO_SourceLocation) override {}
    void remove(T) override {}
    // Here -1 stands apart from 0, which the full tracker returns before it has recorded a handle.
    int getMaxNumResourcesUsed() override { return -1; }
    int getNumResourcesNotFreed() override { return -1; }
    void printResourcesNotFreed(std::ostream&) override {}
    void printResourcesUsedGraph(std::ostream&) override {}
    void printResourcesUsedGraph(std::string) override {}
};

}  // namespace MPO

#endif
