// The debug server on the last rank: orders and releases the clients,
// traces their calls, logs their messages and watches for deadlock.
#ifndef MPO_DEBUGSERVER_H
#define MPO_DEBUGSERVER_H

#include <map>
#include <ostream>
#include <string>

#include "MPO_Space.h"
#include "mpo-errcodes.h"

namespace MPO {

class Messenger;

class DebugServer : public MPO_Space {
public:
    explicit DebugServer(Messenger& channel);
    // Serves the clients until every one has finished, then ends the
    // process; never returns.
    [[noreturn]] void runMainLoop();

    // The text of each finding code, filled once by setErrorMessages.
    static std::map<TEPLAX_ERR_CODES, std::string> TEPLAX_ERR_STRINGS;
    static int setErrorMessages();
    std::ostream& outputErrorMessages(int code, std::ostream& os) const;
    int getErrorMessages(int code) const;

    int insertBreakpointTeplaxError(char* message);
    int insertBreakpointTeplaxWarning(char* message);
    int insertBreakpointTeplaxNote(char* message);

private:
    Messenger& m_channel;
};

}  // namespace MPO

#endif
