#include "mpo-envvar.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <iostream>

namespace MPO {

int DEBUG_MODE = 0;
int INTERFACE_MODE = 0;
int LOGFILE_TYPE = 0;
int LOGFLUSH_TYPE = 0;
int RESOURCE_TRACE_TYPE = 0;
int SERIALIZE = 0;
long TRACE_CALLS = 0;
long MAX_PEND_COUNT = 0;
long MAX_TIMEOUT_DEADLOCK = 0;
long MAX_TIMEOUT_SERIALIZE = 0;
long MAX_TIMEOUT_ONE = 0;
long MAX_TIMEOUT_TWO = 0;

const int DEBUG_MODE_DEFAULT = 2;
const int INTERFACE_MODE_DEFAULT = 0;
const int LOGFILE_TYPE_DEFAULT = 0;
const int LOGFLUSH_TYPE_DEFAULT = 0;
const int RESOURCE_TRACE_TYPE_DEFAULT = 0;
const int SERIALIZE_DEFAULT = 0;
const long TRACE_CALLS_DEFAULT = 1;
const long MAX_PEND_COUNT_DEFAULT = 10;
const long MAX_TIMEOUT_DEADLOCK_DEFAULT = 1000000;
const long MAX_TIMEOUT_SERIALIZE_DEFAULT = 1000;
const long MAX_TIMEOUT_ONE_DEFAULT = 0;
const long MAX_TIMEOUT_TWO_DEFAULT = 0;

const long MAX_TIMEOUT_LIMIT = 1000000000000000L;

namespace {

bool sayNotices = true;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The setting's value in [least, most]; a value outside it is never
// wrapped into it, and never taken modulo the width of the type.
long readSetting(const char* name, long defaultValue, long least, long most) {
    const char* text = std::getenv(name);
    if (text == nullptr) return defaultValue;
    errno = 0;
    char* end = nullptr;
    const long parsed = std::strtol(text, &end, 10);
    const bool overflow = errno == ERANGE;
    bool number = end != text;
    for (const char* rest = end; number && *rest != '\0'; ++rest) number = isBlank(*rest);
    if (!number) {
        if (sayNotices)
            std::cerr << "Teplax: " << name << "=\"" << text << "\" is not a number; the default " << defaultValue
                      << " is used." << std::endl;
        return defaultValue;
    }
    long value = parsed;
    if (value < least) value = least;
    if (value > most) value = most;
    if ((overflow || value != parsed) && sayNotices) {
        std::cerr << "Teplax: " << name << "=" << text << " lies beyond the values this setting takes; the nearest, "
                  << value << ", is used." << std::endl;
    }
    return value;
}

}  // namespace

void setSettingNotices(bool say) { sayNotices = say; }

int readIntSetting(const char* name, int defaultValue) {
    return static_cast<int>(readSetting(name, defaultValue, INT_MIN, INT_MAX));
}

long readLongSetting(const char* name, long defaultValue) {
    return readSetting(name, defaultValue, LONG_MIN, LONG_MAX);
}

long readLongSetting(const char* name, long defaultValue, long least, long most) {
    return readSetting(name, defaultValue, least, most);
}

const std::string MSG_ERROR = "ERROR: ";
const std::string MSG_WARNING = "WARNING: ";
const std::string MSG_NOTE = "NOTE: ";
const std::string MSG_COUNT = "Count";
const std::string MSG_SENDCOUNT = "Send count";
const std::string MSG_RECVCOUNT = "Receive count";
const std::string MSG_INCOUNT = "Incount";
const std::string MSG_OUTCOUNT = "Outcount";
const std::string MSG_INSIZE = "Insize";
const std::string MSG_OUTSIZE = "Outsize";
const std::string MSG_TAG = "Tag";
const std::string MSG_SENDTAG = "Send tag";
const std::string MSG_RECVTAG = "Receive tag";
const std::string MSG_NEW_GROUP_EQ_OLD_GROUP = "New group will be identical to old group!";
const std::string MSG_NEW_GROUP_EQ_EMPTY = "New group will be MPI_GROUP_EMPTY !";

}  // namespace MPO
