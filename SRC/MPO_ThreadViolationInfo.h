// The threads that broke a thread level: each a thread id and where it did
// so, in the order they were added; MPI_Finalize's thread-level note prints
// them.
#ifndef MPO_THREADVIOLATIONINFO_H
#define MPO_THREADVIOLATIONINFO_H

#include <list>
#include <ostream>
#include <utility>

#include "mpo_SourceLocation.h"

namespace MPO {

class MPO_ThreadViolationInfo {
public:
    typedef std::pair<int, MPO_SourceLocation> Participant;

    MPO_ThreadViolationInfo() {}
    MPO_ThreadViolationInfo(int threadId, const MPO_SourceLocation& where) { addParticipant(threadId, where); }

    void addParticipant(int threadId, const MPO_SourceLocation& where) { m_participants.push_back(Participant(threadId, where)); }
    int getNumParticipants() const { return static_cast<int>(m_participants.size()); }
    std::list<Participant> getParticipants() const { return m_participants; }
    // One line per participant, without a line end after the last.
    std::ostream& printParticipants(std::ostream& os) const;

private:
    std::list<Participant> m_participants;
};

}  // namespace MPO

#endif
