#include "mpo-state.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "mpo_serial.h"

namespace MPO {

std::ostream& MPO_State::save(std::ostream& os) const {
    serial::writeInt(os, my_id);
    return os;
}

std::istream& MPO_State::restore(std::istream& is) {
    int32_t id = 0;
    serial::readInt(is, id);
    my_id = static_cast<MPO_STATE_ID>(id);
    assert(my_id > 0);
    assert(my_id < MPO_LAST_STATE_ID);
    return is;
}

}  // namespace MPO

namespace MPO {

namespace {
// The longest file name a call's header keeps (one byte of its buffer is
// the terminating zero).
const size_t kMaxFileName = 127;
}  // namespace

// The header's form is the call object's: int32 line; when the line is not
// 0, the file name and a zero byte; int32 thread rank.
bool CallTimestampPair::assign(int id, const char* bytes, size_t n, MPO_Timestamp stamp, bool keepBytes) {
    m_id = id;
    m_stamp = stamp;
    m_line = 0;
    m_file.clear();
    m_threadRank = 0;
    if (keepBytes) m_bytes.assign(bytes, bytes + n);
    size_t at = 0;
    if (n < 4) return false;
    int32_t line = 0;
    std::memcpy(&line, bytes, 4);
    at = 4;
    m_line = line;
    if (line != 0) {
        const void* end = std::memchr(bytes + at, '\0', n - at);
        if (!end) {
            m_file.assign(bytes + at, std::min(n - at, kMaxFileName));
            return false;
        }
        const size_t length = static_cast<size_t>(static_cast<const char*>(end) - (bytes + at));
        m_file.assign(bytes + at, std::min(length, kMaxFileName));
        at += length + 1;
    }
    if (n - at < 4) return false;
    int32_t thread = 0;
    std::memcpy(&thread, bytes + at, 4);
    m_threadRank = thread;
    return true;
}

}  // namespace MPO
