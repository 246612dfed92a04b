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
    // A page of the CUBE log, without the standard column: pageName in the
    // open page directory (none: a page that writes nowhere), shown in
    // notices under directoryName.  It reaches its file when the CUBE log
    // syncs it rather than at each Error of its own.
    MPO_LogHTML(int directory, const std::string& directoryName, const std::string& pageName);
    ~MPO_LogHTML() override;

    int getMsg(MPO_MsgObject& msg) override;
    int closeLog() override;
    int flushOfstream() override;
    int printHeader() override;
    int printTrailer() override;
    int unflushOfstream();
    // Rows not yet in the file go there followed by the closing tags, so
    // that the file is a whole page; the next row takes the tags' place.
    int sync(bool complete = false) override;
    // Rows are made from message records.
    int traceCall(MPO_MsgObject& record, long stamp, int rank, int threadRank, const std::string& callName,
                  MPO_CALL_ID id, const MPO_SourceLocation& where) override {
        return MPO_LogFile::traceCall(record, stamp, rank, threadRank, callName, id, where);
    }

    // Text of the application (messages, file names) made safe for HTML:
    // & < > " become entities; nothing else changes.  What HTML cannot
    // carry (control characters, bytes that are not UTF-8) is replaced when
    // the row is written, as in the CUBE document.
    static std::string escape(const std::string& text);

private:
    bool withStandardColumn;
    bool cubePage;
    bool trailerWritten = false;
};

}  // namespace MPO

#endif
