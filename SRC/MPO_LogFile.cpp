/*
 * Turns an error code into a path below the installed documentation and logs a traced call as a
 * message. The paths are joined from two constant directories and a table of page names that is
 * built once; the buffer and the string variants read the same table. A code is checked against
 * the table's range before it is used as an index. traceCall fills the caller's record and passes
 * it to the getMsg of the derived sink.
 */
#include "MPO_LogFile.h"

#include <cstring>

#include "mpo_MsgObject.h"
#include "mpo_SourceLocation.h"

namespace MPO {

namespace {

#ifndef TEPLAX_DOC_DIR
#define TEPLAX_DOC_DIR "/usr/local/share/doc/teplax"
#endif
const char kDocDir[] = TEPLAX_DOC_DIR;
const char kRefDir[] = "/MPI-STANDARD/teplax_err";

struct PageTable {
    char refs[175][256];
    PageTable() {
        // The copies below leave out the terminating zero, so this fill supplies it; rows 168 to
        // 174 stay empty strings. Code 0 gets /node1.html and code 167 gets /node168.html.
        std::memset(refs, 0, sizeof refs);
        for (int k = 0; k <= 167; ++k) {
            std::string page = "/node" + std::to_string(k + 1) + ".html";
            std::memcpy(refs[k], page.c_str(), page.size());
        }
    }
};

const PageTable& pages() {
    // Built at the first call, so the methods can use the table even before g_MPIRefs has been
    // initialised.
    static const PageTable table;
    return table;
}

int fill(const std::string& text, char* buf, int size) {
    const int needed = static_cast<int>(text.size()) + 1;
    if (!buf || size < needed) return needed;
    std::memcpy(buf, text.c_str(), text.size() + 1);
    return 1;
}

bool inTable(int code) { return code >= 0 && code < 175; }

}  // namespace

const char (&g_MPIRefs)[175][256] = pages().refs;

int MPO_LogFile::initMPIStandardReferencer() {
    docPathLength = static_cast<int>(std::strlen(kDocDir));
    refDirLength = static_cast<int>(std::strlen(kRefDir));
    return 1;
}

int MPO_LogFile::getLocalDocPath(char* buf, int size) const { return fill(kDocDir, buf, size); }

int MPO_LogFile::getLocalPathToMPIStandard(TEPLAX_ERR_CODES code, char* buf, int size) const {
    if (!inTable(code)) return 1;
    return fill(std::string(kDocDir) + kRefDir + pages().refs[code], buf, size);
}

int MPO_LogFile::getRelativPathToMPIStandard(TEPLAX_ERR_CODES code, char* buf, int size) const {
    if (!inTable(code)) return 0;
    return fill(std::string(kRefDir) + pages().refs[code], buf, size);
}

std::string MPO_LogFile::localPathToMPIStandard(int code) const {
    return inTable(code) ? std::string(kDocDir) + kRefDir + pages().refs[code] : std::string();
}

std::string MPO_LogFile::relativPathToMPIStandard(int code) const {
    return inTable(code) ? std::string(kRefDir) + pages().refs[code] : std::string();
}

bool MPO_LogFile::hasStandardPage(int code) {
    return inTable(code) && code != ERR_SUCCESS && code != ERR_UNDEFINED && code != ERR_IMPLEMENTATION;
}

int MPO_LogFile::traceCall(MPO_MsgObject& record, long stamp, int rank, int threadRank, const std::string& callName,
                           MPO_CALL_ID id, const MPO_SourceLocation& where) {
    record.initMsgObject(MPO_MSG_TYPE_NOTE, stamp, rank, "performing", callName + "\n", id, ERR_SUCCESS, where);
    // initMsgObject is given no thread rank, so it is set separately, before the record goes out.
    record.setThreadRank(threadRank);
    return getMsg(record);
}

}  // namespace MPO
