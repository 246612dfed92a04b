// The threads that broke a thread level: each a thread id and where it was.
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

    void addParticipant(int threadId, const MPO_SourceLocation& where) { m_participants.push_back(Participant(threadId, where)); }
    const std::list<Participant>& getParticipants() const { return m_participants; }
    std::ostream& printParticipants(std::ostream& os) const;

private:
    std::list<Participant> m_participants;
};

}  // namespace MPO

#endif
