// The twelve settings (zero until read, then the environment's value or the
// default) and the fixed message labels.
#ifndef MPO_ENVVAR_H
#define MPO_ENVVAR_H

#include <string>

namespace MPO {

extern int DEBUG_MODE;
extern int INTERFACE_MODE;
extern int LOGFILE_TYPE;
extern int LOGFLUSH_TYPE;
extern int RESOURCE_TRACE_TYPE;
extern int SERIALIZE;
extern long TRACE_CALLS;
extern long MAX_PEND_COUNT;
extern long MAX_TIMEOUT_DEADLOCK;
extern long MAX_TIMEOUT_SERIALIZE;
extern long MAX_TIMEOUT_ONE;
extern long MAX_TIMEOUT_TWO;

extern const int DEBUG_MODE_DEFAULT;
extern const int INTERFACE_MODE_DEFAULT;
extern const int LOGFILE_TYPE_DEFAULT;
extern const int LOGFLUSH_TYPE_DEFAULT;
extern const int RESOURCE_TRACE_TYPE_DEFAULT;
extern const int SERIALIZE_DEFAULT;
extern const long TRACE_CALLS_DEFAULT;
extern const long MAX_PEND_COUNT_DEFAULT;
extern const long MAX_TIMEOUT_DEADLOCK_DEFAULT;
extern const long MAX_TIMEOUT_SERIALIZE_DEFAULT;
extern const long MAX_TIMEOUT_ONE_DEFAULT;
extern const long MAX_TIMEOUT_TWO_DEFAULT;

// The environment's value of name parsed with atoi/atol, or the default when
// the variable is unset (set but empty or not numeric gives 0).
int readIntSetting(const char* name, int defaultValue);
long readLongSetting(const char* name, long defaultValue);

extern const std::string MSG_ERROR;
extern const std::string MSG_WARNING;
extern const std::string MSG_NOTE;
extern const std::string MSG_COUNT;
extern const std::string MSG_SENDCOUNT;
extern const std::string MSG_RECVCOUNT;
extern const std::string MSG_INCOUNT;
extern const std::string MSG_OUTCOUNT;
extern const std::string MSG_INSIZE;
extern const std::string MSG_OUTSIZE;
extern const std::string MSG_TAG;
extern const std::string MSG_SENDTAG;
extern const std::string MSG_RECVTAG;
extern const std::string MSG_NEW_GROUP_EQ_OLD_GROUP;
extern const std::string MSG_NEW_GROUP_EQ_EMPTY;

}  // namespace MPO

#endif
