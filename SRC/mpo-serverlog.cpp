#include "mpo-serverlog.h"

#include <iostream>

#include "MPO_LogASCII.h"
#include "MPO_LogCube.h"
#include "MPO_LogHTML.h"

namespace MPO {

MPO_LogFile* createServerLog(int logfileType, DebugServer& server) {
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
