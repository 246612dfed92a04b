#include "MPO_LogASCII.h"

#include <ctime>
#include <iostream>
#include <sstream>

#include "mpo-envvar.h"
#include "mpo_MsgObject.h"

namespace MPO {

namespace {
const std::string kRule(64, '=');
}

MPO_LogASCII::MPO_LogASCII() {}

MPO_LogASCII::MPO_LogASCII(std::string fileName) {
    initMPIStandardReferencer();
    if (createOfstream(fileName)) {
        reportIfUnwritable(fileName);
        printHeader();
        isOpen = true;
    }
}

MPO_LogASCII::~MPO_LogASCII() {
    if (isOpen) MPO_LogASCII::closeLog();
}

bool MPO_LogASCII::createOfstream(std::string fileName) {
    logStream.reset(new std::ofstream(fileName.c_str(), std::ios::out | std::ios::trunc));
    return logStream != nullptr;
}

void MPO_LogASCII::reportIfUnwritable(const std::string& fileName) {
    if (!*logStream) std::cerr << "Teplax: cannot create the log file " << fileName << "; findings are not written." << std::endl;
}

int MPO_LogASCII::printHeader() {
    if (!logStream) return 0;
    char stamp[128] = "";
    std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%c.\n", std::localtime(&now));
    *logStream << kRule << std::endl << "Teplax ASCII Logfile from: " << stamp << std::flush << kRule << std::endl;
    return 1;
}

int MPO_LogASCII::printTrailer() {
    if (!isOpen) return 0;
    *logStream << kRule << std::endl << "End of Logfile" << std::endl << kRule << std::endl;
    return 1;
}

bool MPO_LogASCII::mustFlush(const MPO_MsgObject& msg) const {
    return msg.getMsgType() == MPO_MSG_TYPE_ERROR || isFlushed || LOGFLUSH_TYPE == 1;
}

int MPO_LogASCII::getMsg(MPO_MsgObject& msg) {
    if (!isOpen) return 0;
    // Entries go to the file in one write per server pass (sync) rather
    // than one per line; an error, and every entry after it, reaches the
    // file at once.
    entry.str(std::string());
    entry.clear();
    msg.debugout(entry);
    if (hasStandardPage(msg.getErrorCode()))
        entry << "for MPI-Standard information see:" << localPathToMPIStandard(msg.getErrorCode()) << "\n\n";
    *logStream << entry.str();
    unsynced = true;
    if (mustFlush(msg)) flushOfstream();
    return 1;
}

int MPO_LogASCII::sync() {
    if (!isOpen || !unsynced) return 0;
    logStream->flush();
    unsynced = false;
    return 1;
}

int MPO_LogASCII::flushOfstream() {
    if (!isOpen) return 0;
    logStream->flush();
    unsynced = false;
    isFlushed = true;
    return 1;
}

int MPO_LogASCII::closeLog() {
    if (!isOpen) return 0;
    printTrailer();
    logStream->close();
    isOpen = false;
    logStream.reset();
    return 1;
}

}  // namespace MPO
