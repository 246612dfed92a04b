// The tracker with full histories, chosen when the application's MPI_Init
// came with a source location: every handle whose creation it saw keeps an
// MPO_ResourceTrace, which the check messages and MPI_Finalize print.
#ifndef MPO_RESOURCEGATHERERFULL_H
#define MPO_RESOURCEGATHERERFULL_H

#include <algorithm>
#include <map>
#include <string>
#include <vector>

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
        if (!t->isFreed()) --m_notFreed;
        t->setFree(where);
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
        this->remove(handle);
        if (!where.isValidLocation()) return;
        MPO_ResourceTrace* t =
            new MPO_ResourceTrace(m_typeName, m_traceUsage, m_traceFree, m_traceCommit, m_traceCreation, m_traceDependency);
        m_traces[handle] = t;
        ++m_notFreed;
        const int inUse = this->getNumResourcesNotFreed();
        if (inUse > m_maxInUse) m_maxInUse = inUse;
        t->setCreation(where);
    }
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

    // The curve is computed afresh from the histories: each creation and
    // each free gives the number of handles in use right after it.  Of two
    // events at one time the one of the lower handle counts.
    void printResourcesUsedGraph(std::ostream& os) override {
        if (!m_traceCreation) return;
        const double now = PMPI_Wtime();
        const InUse inUse(m_traces, m_traceFree);
        std::vector<UsagePoints::Point> events;
        for (const auto& entry : m_traces) {
            const MPO_ResourceTrace& t = *entry.second;
            events.push_back({t.getCreationTime(), inUse.at(t.getCreationTime())});
            if (t.isFreed()) events.push_back({t.getFreeTime(), inUse.at(t.getFreeTime())});
        }
        std::stable_sort(events.begin(), events.end(),
                         [](const UsagePoints::Point& a, const UsagePoints::Point& b) { return a.time < b.time; });
        UsagePoints points;
        for (const UsagePoints::Point& p : events) addUsagePoint(points, p.time, p.count);
        addUsagePoint(points, now, getNumResourcesNotFreed());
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
    // How many histories were in use (MPO_ResourceTrace::wasUsedAtTime) at a
    // time, from the sorted creation times and the sorted times from which
    // a freed history no longer counts: a history counts from its creation
    // until its free, never before its creation.
    class InUse {
    public:
        InUse(const std::map<T, MPO_ResourceTrace*>& traces, bool freesCount) {
            for (const auto& entry : traces) {
                const MPO_ResourceTrace& t = *entry.second;
                m_created.push_back(t.getCreationTime());
                if (freesCount && t.isFreed()) m_gone.push_back(std::max(t.getCreationTime(), t.getFreeTime()));
            }
            std::sort(m_created.begin(), m_created.end());
            std::sort(m_gone.begin(), m_gone.end());
        }
        int at(double time) const {
            const auto created = std::upper_bound(m_created.begin(), m_created.end(), time) - m_created.begin();
            const auto gone = std::upper_bound(m_gone.begin(), m_gone.end(), time) - m_gone.begin();
            return static_cast<int>(created - gone);
        }

    private:
        std::vector<double> m_created, m_gone;
    };

    std::map<T, MPO_ResourceTrace*> m_traces;
    bool m_traceUsage, m_traceFree, m_traceCommit, m_traceCreation, m_traceDependency;
    std::string m_typeName;
    int m_maxInUse = 0;
    int m_notFreed = 0;  // histories without a free record
};

}  // namespace MPO

#endif
