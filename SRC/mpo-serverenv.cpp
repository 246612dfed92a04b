// The debug server's settings report and thread notice at start-up.
#include <sstream>

#include "mpo-debugserver.h"
#include "mpo-envvar.h"

namespace MPO {

// Logs the opening line, each block of the report and the closing line as separate records. The
// report also reads the server's own settings, so this const method changes globals.
int DebugServer::setAndPrintEnvironment() const {
    MPO_MsgObject record;
    std::stringstream opening("The following entries describe all the Environmental variables.");
    auto emit = [&](std::stringstream& text) {
        MPO_String body;
        body.assign(&text);
        // str empties the text and clear resets the state flags; without both, a stream filled
        // again could repeat old text or refuse new.
        text.str("");
        text.clear();
        record.initMsgObject(MPO_MSG_TYPE_INFORMATION, 0, -1, body, ERR_SUCCESS);
        log(record);
    };
    emit(opening);
    reportSettings(emit);
    std::stringstream closing("End of the environmental variables info.\n");
    emit(closing);
    return 0;
}

// Writes the same report straight to os, without message records.
std::ostream& DebugServer::setAndPrintEnvironment(std::ostream& os) const {
    os << "=============== environmental variables ====================" << std::endl;
    reportSettings([&](std::stringstream& text) {
        os << text.str();
        text.str("");
        text.clear();
    });
    return os << "============================================================" << std::endl;
}

// The text is fixed: no setting or thread level is looked up.
void DebugServer::logThreadSyncInfo() const {
    std::stringstream text;
    text << "Thread Syncronisation is "
         << "disabled."
         << "If you are using multiple threads errors might occur" << std::endl;
    MPO_String body;
    body.assign(&text);
    MPO_MsgObject record;
    record.initMsgObject(MPO_MSG_TYPE_INFORMATION, 0, -1, body, ERR_SUCCESS);
    log(record);
}

}  // namespace MPO
