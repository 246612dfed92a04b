/*
 * Writes files through a memory buffer and keeps track of any loss. Bytes enter by overflow or
 * xsputn, wait in the buffer and reach the file through flushOut and writeAt, at the offset the
 * object keeps itself; the descriptor can therefore be given up and opened again between writes.
 * After the first failure a file accepts and drops further bytes, so its stream stays usable. The
 * loss flag and the notice count are shared by all files of the process.
 */
#include "MPO_OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>

namespace MPO {

namespace {

bool lost = false;
int noticesSaid = 0;
// Notices 1 to 8 name their file, the ninth says that more files are affected, and later ones are
// silent.
const int kMostNotices = 8;

// Writes all of data at offset, or sets errno and returns false.
bool writeAll(int fd, const char* data, std::size_t size, off_t offset) {
    while (size > 0) {
        // pwrite may take only part of the data, so the loop goes on with the rest; a call
        // interrupted by a signal is simply repeated.
        const ssize_t n = ::pwrite(fd, data, size, offset);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // No progress counts as a full disk; otherwise the loop would never end.
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
        offset += n;
    }
    return true;
}

}  // namespace

bool outputLost() { return lost; }

void noteOutputLost() { lost = true; }

void forgetOutputFailures() {
    lost = false;
    noticesSaid = 0;
}

void reportOutputFailure(const char* what, const std::string& name, const char* action, int error,
                         const char* consequence) {
    noteOutputLost();
    if (noticesSaid < kMostNotices) {
        // Opening with O_NOFOLLOW fails with ELOOP when the last part of the name is a symbolic
        // link; replaceFile sets the same code itself.
        if (error == ELOOP) {
            std::cerr << "Teplax: refusing to " << action << " the " << what << " " << name
                      << " through the symbolic link of that name; " << consequence << "." << std::endl;
        } else {
            std::cerr << "Teplax: cannot " << action << " the " << what << " " << name << ": " << std::strerror(error)
                      << "; " << consequence << "." << std::endl;
        }
    } else if (noticesSaid == kMostNotices) {
        std::cerr << "Teplax: more files cannot be written; they are not named." << std::endl;
    }
    ++noticesSaid;
}

int createNoFollow(const std::string& name, int directory) {
    return ::openat(directory, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
}

bool replaceFile(const std::string& name, const std::string& data, const char** action, int* error) {
    // O_EXCL: never write into a file that is there already, whoever put it.
    const std::string stem = name + "." + std::to_string(static_cast<long>(::getpid()));
    std::string temp;
    int fd = -1;
    // Only a name already taken leads to another try. For the file u and process 12 the names are
    // u.12.tmp, u.12.1.tmp and so on up to u.12.99.tmp.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = stem + (attempt == 0 ? std::string() : "." + std::to_string(attempt)) + ".tmp";
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        *action = "create";
        *error = errno;
        return false;
    }
    bool ok = writeAll(fd, data.data(), data.size(), 0);
    int failure = ok ? 0 : errno;
    // close can report a write error that came late, so it is checked before the rename; an
    // earlier failure keeps its own error code.
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    // The rename would put the file in the link's place without a word;
    // the link is refused as at every other file.
    struct stat st;
    if (ok && ::lstat(name.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        ok = false;
        failure = ELOOP;
    }
    // The new file lies in the same directory, so the rename can replace the old one in a single
    // step.
    if (ok && ::rename(temp.c_str(), name.c_str()) != 0) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        *action = "write";
        *error = failure;
    }
    return ok;
}

bool writeWholeFile(const std::string& name, const char* what, const std::function<void(std::ostream&)>& print) {
    struct sigaction ignore, before;
    std::memset(&ignore, 0, sizeof ignore);
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    // With SIGXFSZ ignored, a write beyond the size limit returns an error instead of ending the
    // process.
    const bool swapped = ::sigaction(SIGXFSZ, &ignore, &before) == 0;
    bool ok = false;
    {
        // The inner block destroys the file, and so makes its last writes, before the old signal
        // handling returns.
        MPO_OutputFile file;
        if (file.create(name, what)) {
            std::ostream os(&file);
            print(os);
            ok = file.close();
        }
    }
    if (swapped) ::sigaction(SIGXFSZ, &before, nullptr);
    return ok;
}

// At least one byte, so that overflow has room for its character after a flush. The buffer itself
// is only allocated at the first write.
MPO_OutputFile::MPO_OutputFile(std::size_t bufferSize) : m_capacity(bufferSize > 0 ? bufferSize : 1) {
    setp(nullptr, nullptr);
}

MPO_OutputFile::~MPO_OutputFile() { close(); }

bool MPO_OutputFile::create(const std::string& name, const char* what, int directory, const std::string& shown) {
    // An object can be used for several files in turn; the previous one is finished before its
    // state is overwritten.
    close();
    m_name = shown.empty() ? name : shown;
    m_path = name;
    m_directory = directory;
    m_what = what;
    m_offset = 0;
    m_end = 0;
    m_failed = false;
    m_created = false;
    m_fd = createNoFollow(m_path, m_directory);
    if (m_fd < 0) {
        m_failed = true;
        reportOutputFailure(m_what, m_name, "create", errno, "nothing is written to it");
        return false;
    }
    m_created = true;
    return true;
}

int MPO_OutputFile::reopen() const {
    // Without O_TRUNC what was written stays, and without O_CREAT a file that has been removed
    // makes this fail.
    return ::openat(m_directory, m_path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
}

bool MPO_OutputFile::ensureBuffer() {
    if (!m_buffer) {
        m_buffer.reset(new char[m_capacity]);
        setp(m_buffer.get(), m_buffer.get() + m_capacity);
    }
    return true;
}

void MPO_OutputFile::fail(const char* action, int error) {
    if (!m_failed) {
        m_failed = true;
        reportOutputFailure(m_what, m_name, action, error, "what follows is lost");
    }
}

bool MPO_OutputFile::writeAt(const char* data, std::size_t size) {
    if (!m_created || m_failed) return false;
    if (size == 0) return true;
    if (m_fd < 0) {
        // A released file: open the file this object made, never anything
        // that took its name since.
        m_fd = reopen();
        if (m_fd < 0) {
            fail("write", errno);
            return false;
        }
    }
    if (!writeAll(m_fd, data, size, m_offset)) {
        fail("write", errno);
        return false;
    }
    m_offset += static_cast<off_t>(size);
    // m_end marks the furthest byte written and never moves back with m_offset; the difference is
    // what close cuts off.
    if (m_offset > m_end) m_end = m_offset;
    return true;
}

MPO_OutputFile::int_type MPO_OutputFile::overflow(int_type c) {
    if (!m_created || m_failed) {
        // Lost already (and said): take the bytes and drop them.
        if (m_buffer) setp(m_buffer.get(), m_buffer.get() + m_capacity);
        // Anything but eof tells the stream that the character was taken, so it sets no error
        // state.
        return traits_type::not_eof(c);
    }
    ensureBuffer();
    if (pptr() == epptr()) flushOut();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize MPO_OutputFile::xsputn(const char* s, std::streamsize n) {
    if (n <= 0) return 0;
    const std::size_t size = static_cast<std::size_t>(n);
    if (!m_created || m_failed) return n;
    ensureBuffer();
    if (size > static_cast<std::size_t>(epptr() - pptr())) {
        // The buffered bytes must go first to keep the order. With 65536 bytes of room and 65000
        // waiting, a piece of 1000 is buffered after the flush, while one of 70000 goes straight
        // to the file.
        flushOut();
        if (size >= m_capacity) {
            writeAt(s, size);
            return n;
        }
    }
    if (m_failed) return n;
    std::memcpy(pptr(), s, size);
    pbump(static_cast<int>(size));
    return n;
}

int MPO_OutputFile::sync() {
    // Failures are kept here and said once; the stream stays usable.
    flushOut();
    return 0;
}

bool MPO_OutputFile::flushOut() {
    if (!m_buffer) return good();
    const std::size_t size = pending();
    // The size is taken before this reset, which empties the buffer even if the write then fails;
    // those bytes are not tried again.
    setp(m_buffer.get(), m_buffer.get() + m_capacity);
    if (size > 0) writeAt(m_buffer.get(), size);
    return good();
}

bool MPO_OutputFile::flushWithTail(const char* tail, std::size_t size) {
    if (!m_created || m_failed) return false;
    ensureBuffer();
    const std::size_t body = pending();
    // When both fit, body and tail go out in one write. With m_offset 0, 100 bytes of body and a
    // tail of 23, the file reaches 123 and m_offset returns to 100, where the next bytes land.
    if (body + size <= m_capacity) {
        std::memcpy(pptr(), tail, size);
        setp(m_buffer.get(), m_buffer.get() + m_capacity);
        if (writeAt(m_buffer.get(), body + size)) m_offset -= static_cast<off_t>(size);
    } else {
        flushOut();
        if (writeAt(tail, size)) m_offset -= static_cast<off_t>(size);
    }
    return good();
}

bool MPO_OutputFile::release() {
    flushOut();
    if (m_fd >= 0) {
        if (::close(m_fd) != 0) fail("write", errno);
        m_fd = -1;
    }
    // m_offset and m_end survive, so a later write continues where this one stopped. Null pointers
    // send that write through ensureBuffer again.
    m_buffer.reset();
    setp(nullptr, nullptr);
    return good();
}

bool MPO_OutputFile::close() {
    if (!m_created) return good();
    flushOut();
    // With m_end 123 and m_offset 100 the file is cut to 100 bytes. This also removes what a seek
    // backwards left behind.
    if (m_end > m_offset && !m_failed) {
        // A tail that nothing took the place of is not part of the file.
        if (m_fd < 0) m_fd = reopen();
        if (m_fd < 0 || ::ftruncate(m_fd, m_offset) != 0) fail("write", errno);
        m_end = m_offset;
    }
    // The result must be taken while m_created is still set, because good() is false without it.
    const bool wasGood = release();
    m_created = false;
    return wasGood;
}

MPO_OutputFile::pos_type MPO_OutputFile::seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) {
    // Positions are counted from the start or from the current place only; a seek from the end is
    // refused.
    if (!(which & std::ios_base::out) || dir == std::ios_base::end) return pos_type(off_type(-1));
    // The current place includes bytes still in the buffer. With m_offset 1000 and 50 bytes
    // waiting it is 1050: going back 23 gives 1027 and only moves the buffer pointer, going back
    // 60 gives 990 and needs a flush first.
    const off_type here = static_cast<off_type>(m_offset) + static_cast<off_type>(pending());
    const off_type target = dir == std::ios_base::beg ? off : here + off;
    if (target < 0) return pos_type(off_type(-1));
    if (target >= static_cast<off_type>(m_offset) && target <= here) {
        // Within what is still buffered: later bytes take its place.
        pbump(static_cast<int>(target - here));
    } else {
        flushOut();
        // Set after the flush, which itself advances m_offset by what it writes.
        m_offset = static_cast<off_t>(target);
    }
    return pos_type(target);
}

MPO_OutputFile::pos_type MPO_OutputFile::seekpos(pos_type pos, std::ios_base::openmode which) {
    return seekoff(off_type(pos), std::ios_base::beg, which);
}

}  // namespace MPO
