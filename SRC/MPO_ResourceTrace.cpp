/*
 * Records what happens to one handle and turns it into a printed history or an answer about a
 * moment in time. Creation and free times both come from PMPI_Wtime, so they can be compared with
 * each other. The trace flags do not stop the recording: they choose what printTrace writes, and
 * m_traceFree also decides whether a free ends the handle's time in use.
 */
#include "MPO_ResourceTrace.h"

#include "teplax_mpi.h"

namespace MPO {

MPO_ResourceTrace::MPO_ResourceTrace(std::string typeName, bool traceUsage, bool traceFree, bool traceCommit,
                                     bool traceCreation, bool traceDependency)
    : m_creationTime(PMPI_Wtime()),
      m_traceUsage(traceUsage),
      m_traceFree(traceFree),
      m_traceCommit(traceCommit),
      m_traceCreation(traceCreation),
      m_traceDependency(traceDependency),
      m_typeName(std::move(typeName)) {}

void MPO_ResourceTrace::addUsage(MPO_SourceLocation where) {
    while (m_usages.size() >= static_cast<size_t>(kMaxUsages)) m_usages.pop_back();
    // The newest call goes to the front, so the loop above drops the oldest from the back: a sixth
    // usage pushes out the first.
    m_usages.push_front(where);
}

void MPO_ResourceTrace::setFree(MPO_SourceLocation where) {
    m_free = where;
    m_freeTime = PMPI_Wtime();
    m_freed = true;
}

void MPO_ResourceTrace::setCommit(MPO_SourceLocation where) {
    m_commit = where;
    m_committed = true;
}

// The end is exclusive: created at 2.0 and freed at 5.0, a handle is in use at 2.0 and 4.9 but not
// at 5.0.
bool MPO_ResourceTrace::wasUsedAtTime(double time) const {
    if (time < m_creationTime) return false;
    return !m_traceFree || !isFreed() || time < m_freeTime;
}

std::ostream& MPO_ResourceTrace::printTrace(std::ostream& os) const {
    os << "\n" << "Information for Resource of type " << m_typeName << ":" << "\n";
    if (m_traceCreation) os << "created at " << m_creation << "\n";
    if (m_traceCommit) {
        if (m_committed)
            os << "commited at " << m_commit;
        else
            os << "not yet commited.";
        os << "\n";
    }
    if (m_traceDependency && !m_dependencies.empty()) {
        os << "depends upon the following resources: " << "\n";
        for (const MPO_SourceLocation& d : m_dependencies) os << d << "\n";
    }
    if (m_traceUsage && !m_usages.empty()) {
        os << "Last " << kMaxUsages << " calls that used this resource (most recent first):" << "\n";
        for (const MPO_SourceLocation& u : m_usages) os << u << "\n";
    }
    if (m_traceFree) {
        if (m_freed)
            os << "freed at " << m_free;
        else
            os << "not yet freed.";
        os << "\n";
    }
    return os;
}

}  // namespace MPO
