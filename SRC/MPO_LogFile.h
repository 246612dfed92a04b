// A log sink: takes messages (1 when handled, 0 when its log is not open)
// and closes its log.  It also names the page of the MPI standard that
// explains an error code, in the copy of the standard installed with the
// documentation.
#ifndef MPO_LOGFILE_H
#define MPO_LOGFILE_H

#include <string>

#include "mpo-errcodes.h"
#include "mpo_interface.h"

namespace MPO {

class MPO_MsgObject;
class MPO_SourceLocation;

// The page of each error code 0 to 174 below the standard's directory.
extern const char (&g_MPIRefs)[175][256];

class MPO_LogFile {
public:
    virtual ~MPO_LogFile() {}
    virtual int getMsg(MPO_MsgObject& msg) = 0;
    virtual int closeLog() = 0;
    // Writes out whatever the sink still holds back; the server calls it
    // whenever it has nothing left to read, so the file is whole whenever
    // the server waits.  With complete, everything is brought up to date
    // whatever it costs: the server is about to wait, or a client about to
    // end the job; otherwise a sink may spread costly work over passes.
    virtual int sync(bool complete = false) {
        (void)complete;
        return 1;
    }
    // The server's note on one call it traces by name: text "performing",
    // the call's name as call description, code 0, the client's rank and
    // thread rank and the call's location.  The note is made in record (the
    // server's reused one) and handed to getMsg; a log may instead write it
    // straight into its file, with the same bytes.
    virtual int traceCall(MPO_MsgObject& record, long stamp, int rank, int threadRank, const std::string& callName,
                          MPO_CALL_ID id, const MPO_SourceLocation& where);

    int initMPIStandardReferencer();
    // Each fills buf when size is large enough and returns 1; otherwise it
    // writes nothing and returns the size needed, terminating zero included.
    int getLocalDocPath(char* buf, int size) const;
    int getLocalPathToMPIStandard(TEPLAX_ERR_CODES code, char* buf, int size) const;
    int getRelativPathToMPIStandard(TEPLAX_ERR_CODES code, char* buf, int size) const;

    // The same paths as strings; empty for a code without a page.
    std::string localPathToMPIStandard(int code) const;
    std::string relativPathToMPIStandard(int code) const;
    // Whether a message with this code links to the standard: real
    // findings only, and only codes the page table knows.
    static bool hasStandardPage(int code);

protected:
    int docPathLength = 0;
    int refDirLength = 0;
};

}  // namespace MPO

#endif
