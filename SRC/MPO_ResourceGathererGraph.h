// The usage-curve tracker, chosen when resource tracing is on but the
// application's MPI_Init came without a source location: it keeps only the
// handles now in use and a point for every creation and free, so messages
// carry no history and MPI_Finalize can only count.
#ifndef MPO_RESOURCEGATHERERGRAPH_H
#define MPO_RESOURCEGATHERERGRAPH_H

#include <list>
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
        m_live.remove(handle);
        addUsagePoint(m_points, PMPI_Wtime(), static_cast<int>(m_live.size()));
    }
    void findAndSetCommit(T, MPO_SourceLocation) override {}
    void findAndPrintTrace(T, std::ostream&) override {}
    void findAndPrintTraceNamed(T, std::ostream&, std::string) override {}
    void findAndTryAddDependendency(T, T) override {}
    void findAndAddUsage(T, MPO_SourceLocation) override {}
    void addAndSetCreation(T handle, MPO_SourceLocation) override {
        m_live.push_back(handle);
        const int inUse = static_cast<int>(m_live.size());
        if (inUse > m_maxInUse) m_maxInUse = inUse;
        addUsagePoint(m_points, PMPI_Wtime(), inUse);
    }
    void remove(T handle) override { m_live.remove(handle); }
    int getMaxNumResourcesUsed() override { return m_maxInUse; }
    int getNumResourcesNotFreed() override { return static_cast<int>(m_live.size()); }
    void printResourcesNotFreed(std::ostream& os) override {
        os << "Can`t give detailed information about the resources as no source-locations are present.";
    }
    void printResourcesUsedGraph(std::ostream& os) override {
        addUsagePoint(m_points, PMPI_Wtime(), static_cast<int>(m_live.size()));
        printUsagePoints(os, m_points);
    }
    void printResourcesUsedGraph(std::string fileName) override {
        if (m_maxInUse < 1) return;
        writeWholeFile(fileName, "usage file", [this](std::ostream& os) { this->printResourcesUsedGraph(os); });
    }

private:
    std::list<T> m_live;
    std::string m_typeName;
    UsagePoints m_points;
    int m_maxInUse = 0;
};

}  // namespace MPO

#endif
