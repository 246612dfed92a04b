/*
 * Writes a notice in one go but reads it back in steps: restore takes the key, restoreMade the
 * call name and place, and the finding's own restore the rest. The steps must run in the order in
 * which save writes the parts.
 */
#include "MPO_LostRequestNotice.h"

#include "mpo_serial.h"

namespace MPO {

namespace {

// A call name is short; this bounds what a broken message can make the
// server keep.
const size_t kMaxCallName = 127;

}  // namespace

std::ostream& MPO_LostRequestNotice::debugout(std::ostream& os) const {
    os << (m_finding ? "lost request " : "request found again ") << m_key;
    if (m_finding) os << " made by " << m_madeBy << " at " << m_madeAt << ": " << *m_finding;
    return os;
}

std::ostream& MPO_LostRequestNotice::save(std::ostream& os) const {
    serial::writeLong(os, m_key);
    if (!m_finding) return os;
    serial::writeName(os, m_madeBy.c_str(), kMaxCallName);
    m_madeAt.save(os);
    m_finding->save(os);
    return os;
}

// Leaves m_finding as it was, null in a default-made notice, so getId on the restored object
// cannot tell whether restoreMade must follow.
std::istream& MPO_LostRequestNotice::restore(std::istream& is) {
    serial::readLong(is, m_key);
    return is;
}

std::istream& MPO_LostRequestNotice::restoreMade(std::istream& is) {
    // A name that cannot be read fails the stream at once, so the place is not taken from the
    // wrong position.
    if (!serial::readName(is, m_madeBy, kMaxCallName)) {
        is.setstate(std::ios::failbit);
        return is;
    }
    m_madeAt.restore(is);
    return is;
}

}  // namespace MPO
