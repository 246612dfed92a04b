// A file the checker writes: a log, a page of the CUBE log or a usage file.
// It is created without following a symbolic link, buffers what is written
// in memory and hands it to the file at a flush or when the buffer is full,
// and checks every write.  The first failure of a file is said on stderr
// with the file and the reason, and the process remembers that output was
// lost, so that the job does not end as if everything had been kept.
#ifndef MPO_OUTPUTFILE_H
#define MPO_OUTPUTFILE_H

#include <fcntl.h>
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

namespace MPO {

class MPO_OutputFile : public std::streambuf {
public:
    explicit MPO_OutputFile(std::size_t bufferSize = 65536);
    ~MPO_OutputFile() override;
    MPO_OutputFile(const MPO_OutputFile&) = delete;
    MPO_OutputFile& operator=(const MPO_OutputFile&) = delete;

    // Creates the file, or empties the one there; what names the file in a
    // notice ("log file", "usage file").  False when it cannot (said).
    // With a directory (an open descriptor) name is taken relative to it,
    // now and whenever the file is opened again, wherever the directory has
    // gone meanwhile and whatever took its name; shown is how a notice
    // names the file then.
    bool create(const std::string& name, const char* what, int directory = AT_FDCWD,
                const std::string& shown = std::string());
    // Created and no write has failed.
    bool good() const { return m_created && !m_failed; }
    const std::string& name() const { return m_name; }

    // Hands what is buffered to the file; false once a write has failed.
    bool flushOut();
    // As flushOut, with tail written after the buffered bytes; the next
    // bytes land where the tail begins, so the tail ends the file only
    // until then, or until the file is closed (the closing tags of an HTML
    // page).
    bool flushWithTail(const char* tail, std::size_t size);
    // Flushes and closes the file, which ends where the last byte written
    // ends; false when anything was lost.
    bool close();
    // Flushes, then gives back the descriptor and the buffer; the next
    // write opens the file again and goes on at the same place.
    bool release();
    bool holdsDescriptor() const { return m_fd >= 0; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override;

private:
    bool ensureBuffer();
    bool writeAt(const char* data, std::size_t size);
    void fail(const char* action, int error);
    std::size_t pending() const { return static_cast<std::size_t>(pptr() - pbase()); }

    // Opens the file this object made again, never following a link.
    int reopen() const;

    std::string m_name;  // as notices show it
    std::string m_path;  // as it is opened, relative to m_directory
    int m_directory = AT_FDCWD;
    const char* m_what = "file";
    int m_fd = -1;
    off_t m_offset = 0;  // where the buffer's first byte goes in the file
    off_t m_end = 0;     // how far the file reaches (a tail may lie beyond)
    std::size_t m_capacity;
    std::unique_ptr<char[]> m_buffer;
    bool m_created = false;
    bool m_failed = false;
};

// Creates name (relative to directory) for writing, emptied when it exists,
// without following a symbolic link and with the mode that the umask
// leaves of 0666; the descriptor, or -1 with errno set.
int createNoFollow(const std::string& name, int directory = AT_FDCWD);

// Puts data in place of the file name in one step: the data goes to a new
// file beside it, which then takes the name, so that a reader (or a job
// that ends at any moment) finds the old file or the new one, never part of
// one.  A symbolic link under the name is refused (error ELOOP) and left as
// it is.  On failure the old file stays; action and error say what failed.
bool replaceFile(const std::string& name, const std::string& data, const char** action, int* error);

// Writes a small file in one go (a usage file): created as MPO_OutputFile
// creates, filled by print, closed; false when anything failed (said).  A
// limit on the size of files makes the write fail rather than end the
// process.
bool writeWholeFile(const std::string& name, const char* what, const std::function<void(std::ostream&)>& print);

// Says on stderr that the file could not be created or written (action is
// "create" or "write"), why, and what that means for it (consequence), and
// notes that output was lost.  A symbolic link in the way is said as a
// refusal.  Only the first few such notices are written, so that a full
// disk under thousands of pages does not flood the terminal.
void reportOutputFailure(const char* what, const std::string& name, const char* action, int error,
                         const char* consequence);
// Whether some output of this process was lost, and noting that it was.
bool outputLost();
void noteOutputLost();
// Back to nothing lost and nothing said (tests run many logs in one process).
void forgetOutputFailures();

}  // namespace MPO

#endif
