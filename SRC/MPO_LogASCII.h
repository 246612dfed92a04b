// The debug server's plain-text log, TeplaxLog.txt; also the base of the
// HTML log, which keeps its stream and open flag.
#ifndef MPO_LOGASCII_H
#define MPO_LOGASCII_H

#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "MPO_LogFile.h"
#include "MPO_OutputFile.h"

namespace MPO {

class MPO_LogASCII : public MPO_LogFile {
public:
    explicit MPO_LogASCII(std::string fileName);
    MPO_LogASCII();
    ~MPO_LogASCII() override;

    int getMsg(MPO_MsgObject& msg) override;
    int closeLog() override;
    virtual int flushOfstream();
    virtual int printHeader();
    virtual int printTrailer();
    int sync(bool complete = false) override;
    // Written straight into the file's buffer: the same bytes as the note
    // made through getMsg, without a message record.
    int traceCall(MPO_MsgObject& record, long stamp, int rank, int threadRank, const std::string& callName,
                  MPO_CALL_ID id, const MPO_SourceLocation& where) override;

    // Gives back the file's descriptor and buffer until the next write
    // needs them (the CUBE log keeps only a few of its pages open).
    void releaseFile();

protected:
    // Creates the file (said on stderr when it cannot) and the stream on it;
    // with a directory, as MPO_OutputFile::create does.
    bool createOfstream(std::string fileName, int directory = AT_FDCWD, const std::string& shown = std::string());
    // Whether the message just written must be flushed to the file.
    bool mustFlush(const MPO_MsgObject& msg) const;

    // The file outlives the stream that writes into it.
    MPO_OutputFile file;
    const char* fileKind = "log file";  // how a notice names the file
    std::unique_ptr<std::ostream> logStream;
    bool isOpen = false;
    bool isFlushed = false;
    std::ostringstream entry;  // reused for every entry
    bool unsynced = false;      // entries written but not yet handed to the file
    std::string traceLine;      // reused for every trace note
};

}  // namespace MPO

#endif
