// The tracker with full histories, chosen when the application's MPI_Init
// came with a source location: every handle whose creation it saw keeps an
// MPO_ResourceTrace, which the check messages and MPI_Finalize print.
#ifndef MPO_RESOURCEGATHERERFULL_H
#define MPO_RESOURCEGATHERERFULL_H

#include <map>
#include <string>
#include <utility>

#include "MPO_ResourceGatherer.h"
#include "MPO_ResourceTrace.h"
#include "MPO_UsageCurve.h"
#include "teplax_mpi.h"

namespace MPO {

template <class T>
class MPO_ResourceGathererFull : public MPO_ResourceGatherer<T> {
public:
    MPO_ResourceGathererFull(std::string typeName, bool traceUsage, bool traceFree, bool traceCommit, bool traceCreation,
                             bool traceDependency)
        : m_traceUsage(traceUsage),
          m_traceFree(traceFree),
          m_traceCommit(traceCommit),
          m_traceCreation(traceCreation),
          m_traceDependency(traceDependency),
          m_typeName(std::move(typeName)) {}
    MPO_ResourceGathererFull(const MPO_ResourceGathererFull&) = delete;
    MPO_ResourceGathererFull& operator=(const MPO_ResourceGathererFull&) = delete;
    // Trackers of the checker live to the end of the process; one made
    // elsewhere (a test) owns its histories like any other.
    virtual ~MPO_ResourceGathererFull() {
        for (auto& entry : m_traces) delete entry.second;
    }

    void findAndSetFree(T handle, MPO_SourceLocation where) override {
        MPO_ResourceTrace* t = find(handle);
        if (!t) return;
        const bool first = !t->isFreed();
        if (first) --m_notFreed;
        t->setFree(where);
        if (first && m_traceFree) addUsagePoint(m_points, t->getFreeTime(), onCurve());
    }
    void findAndSetCommit(T handle, MPO_SourceLocation where) override {
        if (MPO_ResourceTrace* t = find(handle)) t->setCommit(where);
    }
    void findAndPrintTrace(T handle, std::ostream& os) override {
        if (MPO_ResourceTrace* t = find(handle)) t->printTrace(os);
    }
    void findAndPrintTraceNamed(T handle, std::ostream& os, std::string argument) override {
        MPO_ResourceTrace* t = find(handle);
        if (!t) return;
        os << "\n" << "Argument: " << argument << "\n";
        t->printTrace(os);
    }
    void findAndTryAddDependendency(T handle, T base) override {
        MPO_ResourceTrace* t = find(handle);
        MPO_ResourceTrace* b = find(base);
        if (t && b && b->getCreation().isValidLocation()) t->addDependency(b->getCreation());
    }
    void findAndAddUsage(T handle, MPO_SourceLocation where) override {
        if (MPO_ResourceTrace* t = find(handle)) t->addUsage(where);
    }
    // A handle value handed out again is a new handle: the old history
    // goes, also when the new creation has no location to start one with.
    void addAndSetCreation(T handle, MPO_SourceLocation where) override {
        const int before = m_notFreed;
        this->remove(handle);
        if (!where.isValidLocation()) {
            if (m_notFreed != before) countNow();
            return;
        }
        MPO_ResourceTrace* t =
            new MPO_ResourceTrace(m_typeName, m_traceUsage, m_traceFree, m_traceCommit, m_traceCreation, m_traceDependency);
        m_traces[handle] = t;
        ++m_notFreed;
        const int inUse = this->getNumResourcesNotFreed();
        if (inUse > m_maxInUse) m_maxInUse = inUse;
        t->setCreation(where);
        addUsagePoint(m_points, t->getCreationTime(), onCurve());
    }
    // The history goes; the handle's lifetime stays on the curve.
    void remove(T handle) override {
        auto it = m_traces.find(handle);
        if (it == m_traces.end()) return;
        if (!it->second->isFreed()) --m_notFreed;
        delete it->second;
        m_traces.erase(it);
    }
    int getMaxNumResourcesUsed() override { return m_maxInUse; }
    int getNumResourcesNotFreed() override { return m_traceFree ? m_notFreed : 0; }
    void printResourcesNotFreed(std::ostream& os) override {
        if (!m_traceFree) return;
        for (const auto& entry : m_traces) {
            if (entry.second->isFreed()) continue;
            entry.second->printTrace(os);
            os << "\n";
        }
    }

    // The curve is recorded as the run goes: each creation and each free
    // gives the number of handles in use right after it.  A history goes
    // when its handle value is handed out again, the points of its
    // lifetime stay.
    void printResourcesUsedGraph(std::ostream& os) override {
        if (!m_traceCreation) return;
        UsagePoints points = m_points;
        addUsagePoint(points, PMPI_Wtime(), getNumResourcesNotFreed());
        printUsagePoints(os, points);
    }
    void printResourcesUsedGraph(std::string fileName) override {
        if (m_traces.empty()) return;
        writeWholeFile(fileName, "usage file", [this](std::ostream& os) { this->printResourcesUsedGraph(os); });
    }

private:
    MPO_ResourceTrace* find(const T& handle) const {
        auto it = m_traces.find(handle);
        return it == m_traces.end() ? nullptr : it->second;
    }
    // The handles in use now, as the curve counts them: without the free
    // part every history counts.
    int onCurve() const { return m_traceFree ? m_notFreed : static_cast<int>(m_traces.size()); }
    // A count changed without a history to take the time from.
    void countNow() { addUsagePoint(m_points, PMPI_Wtime(), onCurve()); }

    std::map<T, MPO_ResourceTrace*> m_traces;
    bool m_traceUsage, m_traceFree, m_traceCommit, m_traceCreation, m_traceDependency;
    std::string m_typeName;
    int m_maxInUse = 0;
    int m_notFreed = 0;  // histories without a free record
    UsagePoints m_points;
};

}  // namespace MPO

#endif
