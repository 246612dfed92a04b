#include "mpo_SourceLocation.h"

#include <cstring>

#include "mpo_serial.h"

namespace MPO {

namespace {
// Passed by save and restore alike, so that writer and reader agree on the limit.
const size_t kMaxWireName = 127;
}

void MPO_SourceLocation::release() {
    // For a borrowed name m_owned is null, and delete[] then does nothing.
    delete[] m_owned;
    m_owned = nullptr;
    m_file = nullptr;
}

void MPO_SourceLocation::own(const std::string& name) {
    m_owned = new char[name.size() + 1];
    std::memcpy(m_owned, name.c_str(), name.size() + 1);
    m_file = m_owned;
}

MPO_SourceLocation::MPO_SourceLocation(std::string file, int line) : m_line(line) { own(file); }

// A copy keeps the name of every known location: a negative line is a known
// one too, and the histories and messages copy locations.
MPO_SourceLocation::MPO_SourceLocation(const MPO_SourceLocation& other) : m_line(other.m_line) {
    if (m_line != 0) own(other.getFileName());
}

MPO_SourceLocation& MPO_SourceLocation::operator=(const MPO_SourceLocation& other) {
    if (this == &other) return *this;
    // Copied before release(), because other may borrow the very characters that this object owns
    // and is about to free.
    std::string name = other.getFileName();
    release();
    m_line = other.m_line;
    if (m_line != 0) own(name);
    return *this;
}

MPO_SourceLocation::~MPO_SourceLocation() {
    release();
    m_line = 0;
}

std::ostream& MPO_SourceLocation::debugout(std::ostream& os) const {
    if (m_line == 0) return os << "Unknown";
    return os << getFileName() << " line: " << m_line;
}

std::ostream& MPO_SourceLocation::save(std::ostream& os) const {
    serial::writeInt(os, m_line);
    if (m_line != 0) serial::writeName(os, m_file, kMaxWireName);
    return os;
}

std::istream& MPO_SourceLocation::restore(std::istream& is) {
    int32_t line = 0;
    // A failed read leaves the old location as it was.
    if (!serial::readInt(is, line)) return is;
    m_line = line;
    if (m_line == 0) return is;
    std::string name;
    bool complete = serial::readName(is, name, kMaxWireName);
    release();
    own(name);
    // An incomplete name is still stored, but the caller sees the stream as failed.
    if (!complete) is.setstate(std::ios::failbit);
    return is;
}

}  // namespace MPO
