#include "mpo-serverlog.h"

#include <iostream>

#include "MPO_LogASCII.h"

namespace MPO {

MPO_LogFile* createServerLog(int logfileType, DebugServer&) {
    switch (logfileType) {
        case 0:
            return new MPO_LogASCII("TeplaxLog.txt");
        default:
            std::cerr << "Teplax: TEPLAX_LOGFILE_TYPE " << logfileType << " selects no log; findings are not written."
                      << std::endl;
            return nullptr;
    }
}

}  // namespace MPO
