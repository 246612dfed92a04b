#include "mpo-envvar.h"

#include <cstdlib>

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

int readIntSetting(const char* name, int defaultValue) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : defaultValue;
}

long readLongSetting(const char* name, long defaultValue) {
    const char* text = std::getenv(name);
    return text ? std::atol(text) : defaultValue;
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
