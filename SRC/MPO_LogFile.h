// A log sink: takes messages (1 when handled, 0 when its log is not open)
// and closes its log.
#ifndef MPO_LOGFILE_H
#define MPO_LOGFILE_H

namespace MPO {

class MPO_MsgObject;

class MPO_LogFile {
public:
    MPO_LogFile() {}
    virtual ~MPO_LogFile() {}
    virtual int getMsg(MPO_MsgObject& msg) = 0;
    virtual int closeLog() = 0;
};

}  // namespace MPO

#endif
