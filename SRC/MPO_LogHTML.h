// The HTML log: one table row per message.  Whenever the log has been
// flushed the file is a whole page; the next row takes the trailer back and
// writes over it.
#ifndef MPO_LOGHTML_H
#define MPO_LOGHTML_H

#include <string>

#include "MPO_LogASCII.h"

namespace MPO {

class MPO_LogHTML : public MPO_LogASCII {
public:
    MPO_LogHTML(std::string fileName, bool withStandardColumn);
    ~MPO_LogHTML() override;

    int getMsg(MPO_MsgObject& msg) override;
    int closeLog() override;
    int flushOfstream() override;
    int printHeader() override;
    int printTrailer() override;
    int unflushOfstream();

    // Text of the application (messages, file names) made safe for HTML:
    // & < > " become entities; nothing else changes.
    static std::string escape(const std::string& text);

private:
    bool withStandardColumn;
    bool trailerWritten = false;
};

}  // namespace MPO

#endif
