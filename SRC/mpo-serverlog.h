// The debug server's choice of log by TEPLAX_LOGFILE_TYPE.
#ifndef MPO_SERVERLOG_H
#define MPO_SERVERLOG_H

namespace MPO {

class DebugServer;
class MPO_LogFile;

// The new sink, or null for a type that selects no log (said on stderr).
MPO_LogFile* createServerLog(int logfileType, DebugServer& server);

}  // namespace MPO

#endif
