// Streams over reused byte buffers, for the channel: an object's save
// writes into one and restore reads from one without a fresh string per
// message.
#ifndef MPO_BYTESTREAM_H
#define MPO_BYTESTREAM_H

#include <cstring>
#include <istream>
#include <ostream>
#include <streambuf>
#include <vector>

namespace MPO {

// A growing byte buffer that keeps its storage from message to message.
class MPO_ByteSink : public std::streambuf {
public:
    MPO_ByteSink() { m_bytes.resize(256); reset(); }
    void reset() { setp(m_bytes.data(), m_bytes.data() + m_bytes.size()); }
    const char* data() const { return pbase(); }
    size_t size() const { return static_cast<size_t>(pptr() - pbase()); }

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        if (epptr() - pptr() < n) grow(static_cast<size_t>(n));
        std::memcpy(pptr(), s, static_cast<size_t>(n));
        pbump(static_cast<int>(n));
        return n;
    }
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        grow(1);
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
        return c;
    }

private:
    void grow(size_t more) {
        const size_t used = size();
        size_t capacity = m_bytes.size() * 2;
        while (capacity < used + more) capacity *= 2;
        m_bytes.resize(capacity);
        setp(m_bytes.data(), m_bytes.data() + m_bytes.size());
        pbump(static_cast<int>(used));
    }
    std::vector<char> m_bytes;
};

// Reads bytes that someone else owns; they must outlive the reading.
class MPO_ByteSource : public std::streambuf {
public:
    void reset(const char* bytes, size_t n) {
        char* begin = const_cast<char*>(bytes);
        setg(begin, begin, begin + n);
    }

protected:
    std::streamsize xsgetn(char* s, std::streamsize n) override {
        const std::streamsize left = egptr() - gptr();
        if (n > left) n = left;
        if (n > 0) std::memcpy(s, gptr(), static_cast<size_t>(n));
        gbump(static_cast<int>(n));
        return n;
    }
};

// An output stream over its own sink, restarted for every message.
class MPO_ByteWriter : public std::ostream {
public:
    MPO_ByteWriter() : std::ostream(nullptr) { rdbuf(&m_sink); }
    void restart() {
        m_sink.reset();
        clear();
    }
    const char* data() const { return m_sink.data(); }
    size_t size() const { return m_sink.size(); }

private:
    MPO_ByteSink m_sink;
};

// An input stream over borrowed bytes, restarted for every message.
class MPO_ByteReader : public std::istream {
public:
    MPO_ByteReader() : std::istream(nullptr) { rdbuf(&m_source); }
    void restart(const char* bytes, size_t n) {
        m_source.reset(bytes, n);
        clear();
    }

private:
    MPO_ByteSource m_source;
};

}  // namespace MPO

#endif
