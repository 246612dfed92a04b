// The debug server's plain-text log, TeplaxLog.txt; also the base of the
// HTML log, which keeps its stream and open flag.
#ifndef MPO_LOGASCII_H
#define MPO_LOGASCII_H

#include <fstream>
#include <sstream>
#include <memory>
#include <string>

#include "MPO_LogFile.h"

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
    int sync() override;

protected:
    bool createOfstream(std::string fileName);
    // Says once on stderr that the log file could not be created.
    void reportIfUnwritable(const std::string& fileName);
    // Whether the message just written must be flushed to the file.
    bool mustFlush(const MPO_MsgObject& msg) const;

    std::unique_ptr<std::ofstream> logStream;
    bool isOpen = false;
    bool isFlushed = false;
    std::ostringstream entry;  // reused for every entry
    bool unsynced = false;      // entries written but not yet handed to the file
};

}  // namespace MPO

#endif
