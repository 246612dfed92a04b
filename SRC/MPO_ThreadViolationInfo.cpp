#include "MPO_ThreadViolationInfo.h"

namespace MPO {

std::ostream& MPO_ThreadViolationInfo::printParticipants(std::ostream& os) const {
    for (const Participant& p : m_participants) os << "Thread " << p.first << " at " << p.second << std::endl;
    return os;
}

}  // namespace MPO
