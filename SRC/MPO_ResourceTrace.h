// The history of one handle: where it was created, committed and freed,
// what it was made from and the last calls that used it.
#ifndef MPO_RESOURCETRACE_H
#define MPO_RESOURCETRACE_H

#include <deque>
#include <ostream>
#include <string>

#include "mpo_SourceLocation.h"

namespace MPO {

class MPO_ResourceTrace {
public:
    static const int kMaxUsages = 5;

    MPO_ResourceTrace(std::string typeName, bool traceUsage, bool traceFree, bool traceCommit, bool traceCreation,
                      bool traceDependency);
    MPO_ResourceTrace(const MPO_ResourceTrace&) = delete;
    MPO_ResourceTrace& operator=(const MPO_ResourceTrace&) = delete;

    void addUsage(MPO_SourceLocation where);
    // A free or commit counts once it is recorded, also when the freeing
    // call came without a location: its place then reads "Unknown".
    void setFree(MPO_SourceLocation where);
    bool isFreed() const { return m_freed; }
    void setCommit(MPO_SourceLocation where);
    bool isCommitted() const { return m_committed; }
    void setCreation(MPO_SourceLocation where) { m_creation = where; }
    MPO_SourceLocation getCreation() const { return m_creation; }
    void addDependency(MPO_SourceLocation where) { m_dependencies.push_back(where); }
    double getCreationTime() const { return m_creationTime; }
    double getFreeTime() const { return m_freeTime; }
    bool wasUsedAtTime(double time) const;
    std::ostream& printTrace(std::ostream& os) const;

private:
    MPO_SourceLocation m_free;
    MPO_SourceLocation m_commit;
    MPO_SourceLocation m_creation;
    std::deque<MPO_SourceLocation> m_usages;
    std::deque<MPO_SourceLocation> m_dependencies;
    double m_creationTime;
    double m_freeTime = 0;
    bool m_traceUsage, m_traceFree, m_traceCommit, m_traceCreation, m_traceDependency;
    std::string m_typeName;
    bool m_freed = false;
    bool m_committed = false;
};

}  // namespace MPO

#endif
