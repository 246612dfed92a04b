/*
 * Writes the participants as text, with the line break before each entry but the first and the
 * location only where it is valid.
 */
#include "MPO_ThreadViolationInfo.h"

namespace MPO {

std::ostream& MPO_ThreadViolationInfo::printParticipants(std::ostream& os) const {
    bool first = true;
    for (const Participant& p : m_participants) {
        if (!first) os << "\n";
        first = false;
        os << "Participant: ThreadID = " << p.first;
        if (p.second.isValidLocation()) os << ", Location: " << p.second;
    }
    return os;
}

}  // namespace MPO
