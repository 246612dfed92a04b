#include "MPO_LogASCII.h"

#include <charconv>
#include <cstring>
#include <ctime>

#include "mpo-envvar.h"
#include "mpo-safetext.h"
#include "mpo_MsgObject.h"
#include "mpo_SourceLocation.h"

namespace MPO {

namespace {
const std::string kRule(64, '=');
}

MPO_LogASCII::MPO_LogASCII() {}

MPO_LogASCII::MPO_LogASCII(std::string fileName) {
    initMPIStandardReferencer();
    if (createOfstream(fileName)) {
        printHeader();
        isOpen = true;
    }
}

MPO_LogASCII::~MPO_LogASCII() {
    if (isOpen) MPO_LogASCII::closeLog();
}

// A file that cannot be created is said at once (MPO_OutputFile); the log
// still counts as open, and what it is given is lost, as it was said.  A
// log without a file name writes nowhere and says nothing (a page of the
// CUBE log whose directory was refused, which was said).
bool MPO_LogASCII::createOfstream(std::string fileName, int directory, const std::string& shown) {
    if (!fileName.empty()) file.create(fileName, fileKind, directory, shown);
    logStream.reset(new std::ostream(&file));
    return logStream != nullptr;
}

int MPO_LogASCII::printHeader() {
    if (!logStream) return 0;
    char stamp[128] = "";
    std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%c.\n", std::localtime(&now));
    *logStream << kRule << '\n' << "Teplax ASCII Logfile from: " << stamp << kRule << '\n';
    unsynced = true;
    return 1;
}

int MPO_LogASCII::printTrailer() {
    if (!isOpen) return 0;
    *logStream << kRule << '\n' << "End of Logfile" << '\n' << kRule << '\n';
    return 1;
}

bool MPO_LogASCII::mustFlush(const MPO_MsgObject& msg) const {
    return msg.getMsgType() == MPO_MSG_TYPE_ERROR || isFlushed || LOGFLUSH_TYPE == 1;
}

int MPO_LogASCII::getMsg(MPO_MsgObject& msg) {
    if (!isOpen) return 0;
    // Entries go to the file in one write per server pass (sync) rather
    // than one per line; an error, and every entry after it, reaches the
    // file at once.  A terminal that shows the file must not take control
    // characters of the application's text as commands.
    entry.str(std::string());
    entry.clear();
    msg.debugoutEscaped(entry);
    if (hasStandardPage(msg.getErrorCode()))
        entry << "for MPI-Standard information see:" << localPathToMPIStandard(msg.getErrorCode()) << "\n\n";
    *logStream << entry.str();
    unsynced = true;
    if (mustFlush(msg)) flushOfstream();
    return 1;
}

namespace {
void appendNumber(std::string& out, long value) {
    char digits[24];
    const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, static_cast<size_t>(r.ptr - digits));
}
}  // namespace

// The entry that getMsg writes for this note, piece by piece: a note has no
// page of the standard, and a name with control characters takes the long
// way, which shows them escaped.
int MPO_LogASCII::traceCall(MPO_MsgObject& record, long stamp, int rank, int threadRank, const std::string& callName,
                            MPO_CALL_ID id, const MPO_SourceLocation& where) {
    if (!isOpen) return 0;
    const char* file = where.isValidLocation() ? where.getFileName() : "";
    const size_t fileLength = std::strlen(file);
    if (hasControls(callName.data(), callName.size(), false) || hasControls(file, fileLength, true))
        return MPO_LogFile::traceCall(record, stamp, rank, threadRank, callName, id, where);
    std::string& line = traceLine;
    line.clear();
    appendNumber(line, stamp);
    line.append(": Note from rank ");
    appendNumber(line, rank);
    line.append("(Thread: ");
    appendNumber(line, threadRank);
    line.append(") with  Text: performing\nOn Call: ");
    line.append(callName);
    line.push_back('\n');
    if (where.isValidLocation()) {
        line.append(" From: ");
        line.append(file, fileLength);
        line.append(" line: ");
        appendNumber(line, where.getCodeline());
    }
    line.push_back('\n');
    logStream->write(line.data(), static_cast<std::streamsize>(line.size()));
    unsynced = true;
    if (isFlushed || LOGFLUSH_TYPE == 1) flushOfstream();
    return 1;
}

int MPO_LogASCII::sync(bool) {
    if (!isOpen || !unsynced) return 0;
    file.flushOut();
    unsynced = false;
    return 1;
}

int MPO_LogASCII::flushOfstream() {
    if (!isOpen) return 0;
    file.flushOut();
    unsynced = false;
    isFlushed = true;
    return 1;
}

void MPO_LogASCII::releaseFile() { file.release(); }

int MPO_LogASCII::closeLog() {
    if (!isOpen) return 0;
    printTrailer();
    file.close();
    isOpen = false;
    logStream.reset();
    return 1;
}

}  // namespace MPO
