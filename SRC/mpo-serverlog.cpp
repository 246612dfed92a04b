#include "mpo-serverlog.h"

#include <csignal>
#include <iostream>

#include "MPO_LogASCII.h"
#include "MPO_LogCube.h"
#include "MPO_LogHTML.h"

namespace MPO {

MPO_LogFile* createServerLog(int logfileType, DebugServer& server) {
    // The server's process is the checker's alone: a limit on the size of
    // files makes a write fail, which is said, rather than end the server.
    std::signal(SIGXFSZ, SIG_IGN);
    switch (logfileType) {
        case 0:
            return new MPO_LogASCII("TeplaxLog.txt");
        case 1:
            return new MPO_LogHTML("TeplaxLog.html", true);
        case 2:
            return new MPO_LogCube(&server, "TeplaxLog.cube");
        default:
            std::cerr << "Teplax: TEPLAX_LOGFILE_TYPE " << logfileType << " selects no log; findings are not written."
                      << std::endl;
            return nullptr;
    }
}

}  // namespace MPO
