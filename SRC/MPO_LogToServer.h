// The client's log sink: forwards every message to the debug server and,
// for an error, waits until the server has written it.
#ifndef MPO_LOGTOSERVER_H
#define MPO_LOGTOSERVER_H

#include "MPO_LogFile.h"
#include "MPO_Space.h"

namespace MPO {

class MPO_LogToServer : public MPO_LogFile, public MPO_Space {
public:
    MPO_LogToServer() {}
    ~MPO_LogToServer() override {}
    int getMsg(MPO_MsgObject& msg) override;
    int closeLog() override { return 1; }
};

}  // namespace MPO

#endif
