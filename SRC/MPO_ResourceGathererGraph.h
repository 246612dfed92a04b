// The usage-curve tracker, chosen when resource tracing is on but the
// application's MPI_Init came without a source location: it keeps only the
// handles now in use and a point for every creation and free, so messages
// carry no history and MPI_Finalize can only count.
#ifndef MPO_RESOURCEGATHERERGRAPH_H
#define MPO_RESOURCEGATHERERGRAPH_H

#include <map>
#include <string>

#include "MPO_ResourceGatherer.h"
#include "MPO_UsageCurve.h"
#include "teplax_mpi.h"

namespace MPO {

template <class T>
class MPO_ResourceGathererGraph : public MPO_ResourceGatherer<T> {
public:
    explicit MPO_ResourceGathererGraph(std::string typeName) : m_typeName(std::move(typeName)) {}
    virtual ~MPO_ResourceGathererGraph() {}

    // A handle created twice without a free in between is live twice; its
    // free ends both.
    void findAndSetFree(T handle, MPO_SourceLocation) override {
        remove(handle);
        addUsagePoint(m_points, PMPI_Wtime(), m_liveCount);
    }
    void findAndSetCommit(T, MPO_SourceLocation) override {}
    void findAndPrintTrace(T, std::ostream&) override {}
    void findAndPrintTraceNamed(T, std::ostream&, std::string) override {}
    void findAndTryAddDependendency(T, T) override {}
    void findAndAddUsage(T, MPO_SourceLocation) override {}
    void addAndSetCreation(T handle, MPO_SourceLocation) override {
        ++m_live[handle];
        const int inUse = ++m_liveCount;
        if (inUse > m_maxInUse) m_maxInUse = inUse;
        addUsagePoint(m_points, PMPI_Wtime(), inUse);
    }
    void remove(T handle) override {
        auto it = m_live.find(handle);
        if (it == m_live.end()) return;
        m_liveCount -= it->second;
        m_live.erase(it);
    }
    int getMaxNumResourcesUsed() override { return m_maxInUse; }
    int getNumResourcesNotFreed() override { return m_liveCount; }
    void printResourcesNotFreed(std::ostream& os) override {
        os << "Can`t give detailed information about the resources as no source-locations are present.";
    }
    void printResourcesUsedGraph(std::ostream& os) override {
        addUsagePoint(m_points, PMPI_Wtime(), m_liveCount);
        printUsagePoints(os, m_points);
    }
    void printResourcesUsedGraph(std::string fileName) override {
        if (m_maxInUse < 1) return;
        writeWholeFile(fileName, "usage file", [this](std::ostream& os) { this->printResourcesUsedGraph(os); });
    }

private:
    // Each handle now in use with the number of its creations since its
    // last free, and their sum.
    std::map<T, int> m_live;
    int m_liveCount = 0;
    std::string m_typeName;
    UsagePoints m_points;
    int m_maxInUse = 0;
};

}  // namespace MPO

#endif
