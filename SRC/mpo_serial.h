// Raw host-order reads and writes for the channel's byte streams.  A read
// that meets the end of its bytes reports false and never reads past them.
#ifndef MPO_SERIAL_H
#define MPO_SERIAL_H

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

namespace MPO {
namespace serial {

inline void writeInt(std::ostream& os, int32_t v) { os.write(reinterpret_cast<const char*>(&v), sizeof v); }
inline void writeLong(std::ostream& os, int64_t v) { os.write(reinterpret_cast<const char*>(&v), sizeof v); }

inline bool readInt(std::istream& is, int32_t& v) {
    int32_t tmp = 0;
    if (!is.read(reinterpret_cast<char*>(&tmp), sizeof tmp)) return false;
    v = tmp;
    return true;
}

inline bool readLong(std::istream& is, int64_t& v) {
    int64_t tmp = 0;
    if (!is.read(reinterpret_cast<char*>(&tmp), sizeof tmp)) return false;
    v = tmp;
    return true;
}

// Writes at most maxChars characters of text (null counts as empty) and one
// zero byte.
inline void writeName(std::ostream& os, const char* text, size_t maxChars) {
    size_t n = 0;
    if (text)
        while (n < maxChars && text[n] != '\0') ++n;
    if (n) os.write(text, static_cast<std::streamsize>(n));
    os.put('\0');
}

// Reads up to and including the next zero byte, keeping at most maxKeep
// characters.  False when the bytes end before a zero byte.
inline bool readName(std::istream& is, std::string& out, size_t maxKeep) {
    out.clear();
    std::istream::int_type c;
    while ((c = is.get()) != std::istream::traits_type::eof()) {
        if (c == 0) return true;
        if (out.size() < maxKeep) out.push_back(static_cast<char>(c));
    }
    return false;
}

// A handle's identity in its place among a call's fields: the handle types
// write and read it themselves (MPO_Typeobject.h).
template <class Handle>
inline void writeHandle(std::ostream& os, const Handle& handle) {
    handle.save(os);
}

template <class Handle>
inline bool readHandle(std::istream& is, Handle& handle) {
    handle.restore(is);
    return static_cast<bool>(is);
}

}  // namespace serial
}  // namespace MPO

#endif
