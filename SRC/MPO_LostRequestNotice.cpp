/*
 * Prints and transfers a notice about one request: the key is always written, and whether a
 * finding is attached decides the wording and whether its bytes follow.
 */
#include "MPO_LostRequestNotice.h"

#include "mpo_serial.h"

namespace MPO {

std::ostream& MPO_LostRequestNotice::debugout(std::ostream& os) const {
    os << (m_finding ? "lost request " : "request found again ") << m_key;
    if (m_finding) os << ": " << *m_finding;
    return os;
}

std::ostream& MPO_LostRequestNotice::save(std::ostream& os) const {
    serial::writeLong(os, m_key);
    if (m_finding) m_finding->save(os);
    return os;
}

std::istream& MPO_LostRequestNotice::restore(std::istream& is) {
    serial::readLong(is, m_key);
    return is;
}

}  // namespace MPO
