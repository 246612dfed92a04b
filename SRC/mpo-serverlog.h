// The debug server's choice of log by TEPLAX_LOGFILE_TYPE, the status it
// ends the job with, and the end of its process.
#ifndef MPO_SERVERLOG_H
#define MPO_SERVERLOG_H

namespace MPO {

class DebugServer;
class MPO_LogFile;

// The new sink, or null for a type that selects no log (said on stderr).
MPO_LogFile* createServerLog(int logfileType, DebugServer& server);

// The server's exit status once it has finalized: 0, or, when a log or
// usage file lost output (said when it happened), 1 after saying so.  The
// job's launcher ends every process still running once one ends with a
// status other than 0, so the server first waits for the processes of the
// job that run beside it on its node (the same program, started by the
// same parent) to end: the application's work after MPI_Finalize is not cut
// short.
int serverExitStatus();

// Ends the server's process with status once its log is closed and the
// library finalized: its own output on stdout and stderr is flushed, and
// nothing else runs.  The process ran the application's main only up to
// MPI_Init, so the application's exit handlers (atexit) and static
// destructors, which run on every application process, do not run here.
[[noreturn]] void endServerProcess(int status);

}  // namespace MPO

#endif
