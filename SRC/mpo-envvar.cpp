/*
 * Turns TEPLAX_ environment variables into the global settings that steer the program, and prints
 * those settings with their help text. A single table ties each variable to its global, default,
 * range and reader group. Reading one group walks the table and stores the parsed, range-limited
 * values of that group alone. The report walks the same table, but reads just the server's group
 * itself, so the other groups have to be read before it to show their real values. Further
 * settings can be read by name through the same parser, without a table entry.
 */
#include "mpo-envvar.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <iostream>

namespace MPO {

// These globals hold zero until their group is read, which is not always the default: this one
// becomes 2 when its variable is unset.
int DEBUG_MODE = 0;
int INTERFACE_MODE = 0;
int LOGFILE_TYPE = 0;
int LOGFLUSH_TYPE = 0;
int RESOURCE_TRACE_TYPE = 0;
int SERIALIZE = 0;
// A negative value keeps the server from recording call histories and from starting its deadlock
// test.
long TRACE_CALLS = 0;
// Besides the history length, this is the run of all-pending passes at which the deadlock test
// starts. Below zero, released clients are never marked pending, so that test does not run.
long MAX_PEND_COUNT = 0;
// In microseconds; the server rounds waits above one second up, so 1500000 waits 2000000.
long MAX_TIMEOUT_DEADLOCK = 0;
long MAX_TIMEOUT_SERIALIZE = 0;
long MAX_TIMEOUT_ONE = 0;
long MAX_TIMEOUT_TWO = 0;

// The deadlock wait is added to a steady_clock time. On a clock counting nanoseconds this limit is
// 10^18, which still fits a signed 64-bit count of about 9.2 * 10^18.
const long MAX_TIMEOUT_LIMIT = 1000000000000000L;

namespace {

// Silences the messages on stderr only; the value chosen for a bad setting stays the same.
bool sayNotices = true;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The setting's value in [least, most]; a value outside it is never
// wrapped into it, and never taken modulo the width of the type.
long readSetting(const char* name, long defaultValue, long least, long most) {
    const char* text = std::getenv(name);
    if (text == nullptr) return defaultValue;
    // strtol leaves errno alone on success, so an ERANGE from an earlier call would otherwise pass
    // for an overflow here.
    errno = 0;
    char* end = nullptr;
    const long parsed = std::strtol(text, &end, 10);
    const bool overflow = errno == ERANGE;
    bool number = end != text;
    // Trailing blanks are accepted, but any other leftover rejects the whole text: "12 " gives 12,
    // while "12x" gives the default.
    for (const char* rest = end; number && *rest != '\0'; ++rest) number = isBlank(*rest);
    if (!number) {
        if (sayNotices)
            std::cerr << "Teplax: " << name << "=\"" << text << "\" is not a number; the default " << defaultValue
                      << " is used." << std::endl;
        return defaultValue;
    }
    long value = parsed;
    // With a range starting at 0, "-5" becomes 0; with an int range, "3000000000" becomes
    // 2147483647.
    if (value < least) value = least;
    if (value > most) value = most;
    // Overflow needs its own test: strtol already returns LONG_MAX or LONG_MIN then, which equals
    // the limited value when the range is that of long.
    if ((overflow || value != parsed) && sayNotices) {
        std::cerr << "Teplax: " << name << "=" << text << " lies beyond the values this setting takes; the nearest, "
                  << value << ", is used." << std::endl;
    }
    return value;
}

}  // namespace

void setSettingNotices(bool say) { sayNotices = say; }

int readIntSetting(const char* name, int defaultValue) {
    // The int limits make the narrowing cast lossless.
    return static_cast<int>(readSetting(name, defaultValue, INT_MIN, INT_MAX));
}

long readLongSetting(const char* name, long defaultValue) {
    return readSetting(name, defaultValue, LONG_MIN, LONG_MAX);
}

long readLongSetting(const char* name, long defaultValue, long least, long most) {
    // The range applies to parsed text only; the default is returned as given, even if it lies
    // outside.
    return readSetting(name, defaultValue, least, most);
}

namespace {

// One setting: its variable, the global that holds it (an int or a long),
// its default and range, who reads it, and its text in the server's report.
struct Setting {
    const char* variable;
    // Exactly one of the two pointers is set in an entry; the code tests this one and otherwise
    // dereferences the other without a check.
    int* asInt;
    long* asLong;
    long defaultValue;
    long least;
    long most;
    SettingReader reader;
    const char* help;          // the lines after the value, up to the default
    const char* afterDefault;  // what follows the default; null: no default shown
};

// Ends right after "default: " because the report appends the number and then the entry's closing
// text.
const char* const kTimeoutHelp = "    (maximum message time,\n     default: ";

// In the order of the report.
const Setting kSettings[] = {
    {"TEPLAX_DEBUG_MODE", &DEBUG_MODE, nullptr, 2, INT_MIN, INT_MAX, SettingReader::StartUp,
     "    (negative int: nothing,\n"
     "     0: errors,\n"
     "     1: errors and warnings,\n"
     "     2: errors, warnings and remarks are reported,\n"
     "     default: ",
     ")\n"},
    {"TEPLAX_LOGFILE_TYPE", &LOGFILE_TYPE, nullptr, 0, INT_MIN, INT_MAX, SettingReader::LogFile,
     "    (0: ASCII Logging,\n"
     "     1: HTML Logging,\n"
     "     2: CUBE Logging (when enabled via configure),\n"
     "     3: LIRVEK Logging (currently disabled !),\n"
     "     default: ",
     ")\n"},
    {"TEPLAX_LOG_FLUSH_TYPE", &LOGFLUSH_TYPE, nullptr, 0, INT_MIN, INT_MAX, SettingReader::LogFile,
     "    (0: Flush on Error,\n"
     "     1: Immediate Flush,\n"
     "     default: ",
     ")\n"},
    {"TEPLAX_RESOURCE_TRACE_SELECTION", &RESOURCE_TRACE_TYPE, nullptr, 0, INT_MIN, INT_MAX, SettingReader::Trackers,
     "    (0: On (Full resource tracing if source-locations are present and quantitativ tracing otherwise),\n"
     "     1: Off (no additional resource tracing, some tracing is still done in order to detect certain errors),\n"
     "     default: ",
     ")\n"},
    {"TEPLAX_INTERFACE_MODE", &INTERFACE_MODE, nullptr, 0, INT_MIN, INT_MAX, SettingReader::StartUp,
     "    (0: C interface,\n"
     "     1: Fortran interface,\n"
     "     interface mode is set automatically)\n",
     nullptr},
    {"TEPLAX_SERIALIZE", &SERIALIZE, nullptr, 0, INT_MIN, INT_MAX, SettingReader::Server,
     "    (0: code is not serialized,\n"
     "     1: code is serialized,\n"
     "     default: ",
     ")\n"},
    {"TEPLAX_TRACE_CALLS", nullptr, &TRACE_CALLS, 1, LONG_MIN, LONG_MAX, SettingReader::Server,
     "    (1: calls are traced with output to stderr,\n"
     "        traceback in case of a deadlock is possible,\n"
     "     0: calls are traced without output to stderr,\n"
     "        traceback in case of a deadlock is possible,\n"
     "    -1: calls are not traced,\n"
     "        traceback in case of a deadlock is NOT possible.\n"
     "     default: ",
     "\n"
     "     Number of calls to be traced back in case of deadlock\n"
     "     can be set via MAX_PEND_COUNT.)\n"},
    {"TEPLAX_MAX_PEND_COUNT", nullptr, &MAX_PEND_COUNT, 10, LONG_MIN, LONG_MAX, SettingReader::Server,
     "    (maximum number of calls that are traced back,\n"
     "     default: ",
     ")\n"},
    {"TEPLAX_MAX_TIMEOUT_DEADLOCK", nullptr, &MAX_TIMEOUT_DEADLOCK, 1000000, 0, MAX_TIMEOUT_LIMIT,
     SettingReader::Server, kTimeoutHelp, " microseconds)\n"},
    {"TEPLAX_MAX_TIMEOUT_SERIALIZE", nullptr, &MAX_TIMEOUT_SERIALIZE, 1000, 0, MAX_TIMEOUT_LIMIT,
     SettingReader::Server, kTimeoutHelp, " microseconds)\n"},
    {"TEPLAX_MAX_TIMEOUT_ONE", nullptr, &MAX_TIMEOUT_ONE, 0, 0, MAX_TIMEOUT_LIMIT, SettingReader::Server,
     kTimeoutHelp, " microseconds)\n"},
    {"TEPLAX_MAX_TIMEOUT_TWO", nullptr, &MAX_TIMEOUT_TWO, 0, 0, MAX_TIMEOUT_LIMIT, SettingReader::Server,
     kTimeoutHelp, " microseconds)\n"},
};

void read(const Setting& s) {
    const long value = readSetting(s.variable, s.defaultValue, s.least, s.most);
    if (s.asInt)
        *s.asInt = static_cast<int>(value);
    else
        *s.asLong = value;
}

}  // namespace

void readSettings(SettingReader reader) {
    for (const Setting& s : kSettings)
        if (s.reader == reader) read(s);
}

void reportSettings(const std::function<void(std::stringstream&)>& emit) {
    std::stringstream text;
    for (const Setting& s : kSettings) {
        // The server's settings are refreshed here, just before each is printed, so a report also
        // sets them.
        if (s.reader == SettingReader::Server) read(s);
        text << s.variable << " = ";
        if (s.asInt)
            text << *s.asInt;
        else
            text << *s.asLong;
        text << "\n" << s.help;
        if (s.afterDefault) text << s.defaultValue << s.afterDefault;
        // One stream serves all entries and is not cleared here: whatever emit leaves in it comes
        // before the next setting's text.
        emit(text);
    }
}

// A static initialiser in another source file may run before these strings are constructed, so it
// must not use them.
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
