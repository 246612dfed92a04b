// The twelve settings (zero until read, then the environment's value or the
// default) and the fixed message labels.
#ifndef MPO_ENVVAR_H
#define MPO_ENVVAR_H

#include <functional>
#include <sstream>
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

// The largest timeout that a setting holds, in microseconds (about 31
// years): the server's waits can add it to the clock without overflow.
extern const long MAX_TIMEOUT_LIMIT;

// The environment's value of name, or the default when the variable is
// unset.  A value is a decimal integer, blanks around it allowed; one beyond
// [least, most] (for the plain forms, the range of the setting's type)
// takes the nearest value of the range, and one that is not a number (empty
// included) takes the default.  Either is said once on stderr.
int readIntSetting(const char* name, int defaultValue);
long readLongSetting(const char* name, long defaultValue);
long readLongSetting(const char* name, long defaultValue, long least, long most);
// Who reads a setting, and when: start-up reads the modes first, then the
// log's settings, then, as it makes the trackers, the tracing selection;
// the server reads its own as it reports them.
enum class SettingReader { StartUp, LogFile, Trackers, Server };

// Reads every setting of reader from its variable (readLongSetting's rules,
// within the setting's range), in the order of the settings table.
void readSettings(SettingReader reader);

// The server's report of every setting, one block of text each handed to
// emit: the value, what the values mean and the default.  The server's own
// settings are read just before they are shown.
void reportSettings(const std::function<void(std::stringstream&)>& emit);

// Whether this process says odd settings on stderr: start-up lets only the
// last process (the server) say them, so that a job says each once.
void setSettingNotices(bool say);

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
