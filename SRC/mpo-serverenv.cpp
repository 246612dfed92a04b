// The debug server's settings report and thread notice at start-up.
#include <sstream>

#include "mpo-debugserver.h"
#include "mpo-envvar.h"

namespace MPO {

namespace {

// Reads the server's seven settings, each just before it is shown, and
// hands every block of text to emit.
template <class Emit>
void reportSettings(Emit emit) {
    std::stringstream s;
    s << "TEPLAX_DEBUG_MODE = " << DEBUG_MODE << "\n"
      << "    (negative int: nothing,\n"
      << "     0: errors,\n"
      << "     1: errors and warnings,\n"
      << "     2: errors, warnings and remarks are reported,\n"
      << "     default: " << DEBUG_MODE_DEFAULT << ")\n";
    emit(s);
    s << "TEPLAX_LOGFILE_TYPE = " << LOGFILE_TYPE << "\n"
      << "    (0: ASCII Logging,\n"
      << "     1: HTML Logging,\n"
      << "     2: CUBE Logging (when enabled via configure),\n"
      << "     3: LIRVEK Logging (currently disabled !),\n"
      << "     default: " << LOGFILE_TYPE_DEFAULT << ")\n";
    emit(s);
    s << "TEPLAX_LOG_FLUSH_TYPE = " << LOGFLUSH_TYPE << "\n"
      << "    (0: Flush on Error,\n"
      << "     1: Immediate Flush,\n"
      << "     default: " << LOGFLUSH_TYPE_DEFAULT << ")\n";
    emit(s);
    s << "TEPLAX_RESOURCE_TRACE_SELECTION = " << RESOURCE_TRACE_TYPE << "\n"
      << "    (0: On (Full resource tracing if source-locations are present and quantitativ tracing otherwise),\n"
      << "     1: Off (no additional resource tracing, some tracing is still done in order to detect certain errors),\n"
      << "     default: " << RESOURCE_TRACE_TYPE_DEFAULT << ")\n";
    emit(s);
    s << "TEPLAX_INTERFACE_MODE = " << INTERFACE_MODE << "\n"
      << "    (0: C interface,\n"
      << "     1: Fortran interface,\n"
      << "     interface mode is set automatically)\n";
    emit(s);
    SERIALIZE = readIntSetting("TEPLAX_SERIALIZE", SERIALIZE_DEFAULT);
    s << "TEPLAX_SERIALIZE = " << SERIALIZE << "\n"
      << "    (0: code is not serialized,\n"
      << "     1: code is serialized,\n"
      << "     default: " << SERIALIZE_DEFAULT << ")\n";
    emit(s);
    TRACE_CALLS = readLongSetting("TEPLAX_TRACE_CALLS", TRACE_CALLS_DEFAULT);
    s << "TEPLAX_TRACE_CALLS = " << TRACE_CALLS << "\n"
      << "    (1: calls are traced with output to stderr,\n"
      << "        traceback in case of a deadlock is possible,\n"
      << "     0: calls are traced without output to stderr,\n"
      << "        traceback in case of a deadlock is possible,\n"
      << "    -1: calls are not traced,\n"
      << "        traceback in case of a deadlock is NOT possible.\n"
      << "     default: " << TRACE_CALLS_DEFAULT << "\n"
      << "     Number of calls to be traced back in case of deadlock\n"
      << "     can be set via MAX_PEND_COUNT.)\n";
    emit(s);
    MAX_PEND_COUNT = readLongSetting("TEPLAX_MAX_PEND_COUNT", MAX_PEND_COUNT_DEFAULT);
    s << "TEPLAX_MAX_PEND_COUNT = " << MAX_PEND_COUNT << "\n"
      << "    (maximum number of calls that are traced back,\n"
      << "     default: " << MAX_PEND_COUNT_DEFAULT << ")\n";
    emit(s);
    struct Timeout {
        const char* name;
        long* setting;
        long defaultValue;
    };
    const Timeout timeouts[] = {
        {"TEPLAX_MAX_TIMEOUT_DEADLOCK", &MAX_TIMEOUT_DEADLOCK, MAX_TIMEOUT_DEADLOCK_DEFAULT},
        {"TEPLAX_MAX_TIMEOUT_SERIALIZE", &MAX_TIMEOUT_SERIALIZE, MAX_TIMEOUT_SERIALIZE_DEFAULT},
        {"TEPLAX_MAX_TIMEOUT_ONE", &MAX_TIMEOUT_ONE, MAX_TIMEOUT_ONE_DEFAULT},
        {"TEPLAX_MAX_TIMEOUT_TWO", &MAX_TIMEOUT_TWO, MAX_TIMEOUT_TWO_DEFAULT},
    };
    for (const Timeout& t : timeouts) {
        *t.setting = readLongSetting(t.name, t.defaultValue, 0, MAX_TIMEOUT_LIMIT);
        s << t.name << " = " << *t.setting << "\n"
          << "    (maximum message time,\n"
          << "     default: " << t.defaultValue << " microseconds)\n";
        emit(s);
    }
}

}  // namespace

int DebugServer::setAndPrintEnvironment() const {
    MPO_MsgObject record;
    std::stringstream opening("The following entries describe all the Environmental variables.");
    auto emit = [&](std::stringstream& text) {
        MPO_String body;
        body.assign(&text);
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

std::ostream& DebugServer::setAndPrintEnvironment(std::ostream& os) const {
    os << "=============== environmental variables ====================" << std::endl;
    reportSettings([&](std::stringstream& text) {
        os << text.str();
        text.str("");
        text.clear();
    });
    return os << "============================================================" << std::endl;
}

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
