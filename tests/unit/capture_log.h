// A log sink that keeps every message it is handed, and a fixture that puts
// it in place of the process's sink with the registries of a client set up
// as start-up leaves them, restoring everything afterwards.
#ifndef TEPLAX_TEST_CAPTURE_LOG_H
#define TEPLAX_TEST_CAPTURE_LOG_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_LogFile.h"
#include "MPO_Op.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_Init.h"
#include "mpo_MsgObject.h"

namespace teplax_test {

struct Captured {
    MPO::MPO_MSG_TYPE type;
    MPO::TEPLAX_ERR_CODES code;
    std::string text;
    std::string call;
    int callId;
    int line;
};

class CaptureLog : public MPO::MPO_LogFile {
public:
    int getMsg(MPO::MPO_MsgObject& msg) override {
        messages.push_back({msg.getMsgType(), msg.getErrorCode(), msg.getText(), msg.getCallinfo(),
                            static_cast<int>(msg.getCallId()), msg.getSourceLocation().getCodeline()});
        return 1;
    }
    int closeLog() override { return 1; }
    std::vector<Captured> messages;
};

// Start-up's table steps, reachable from a test.
struct Tables : MPO::MPO_Init {
    using MPO::MPO_Init::initDatatypes;
    using MPO::MPO_Init::initOperations;
    using MPO::MPO_Init::initGroups;
    using MPO::MPO_Init::initErrhandlers;
};

// The process-wide state a check reads, saved and put back around a test.
class ClientState : public ::testing::Test {
protected:
    void SetUp() override {
        saved_log = MPO::MPO_Space::our_log;
        saved_debug = MPO::DEBUG_MODE;
        saved_interface = MPO::INTERFACE_MODE;
        saved_comms = MPO::MPO_Space::our_comms;
        saved_datatypes = MPO::MPO_Space::our_datatypes;
        saved_names = MPO::MPO_Space::our_datatype_names;
        saved_traces = {MPO::MPO_Space::our_datatype_traces, MPO::MPO_Space::our_comm_traces};
        MPO::MPO_Space::our_log = &log;
        MPO::DEBUG_MODE = 2;
        MPO::INTERFACE_MODE = 0;
        MPO::MPO_Space::our_comms.clear();
        MPO::MPO_Space::our_comms.insert(MPO::MPO_Comm(MPI_COMM_SELF));
        MPO::MPO_Space::our_datatypes.clear();
        MPO::MPO_Space::our_datatype_names.clear();
        Tables().initDatatypes();
    }
    void TearDown() override {
        MPO::MPO_Space::our_log = saved_log;
        MPO::DEBUG_MODE = saved_debug;
        MPO::INTERFACE_MODE = saved_interface;
        MPO::MPO_Space::our_comms = saved_comms;
        MPO::MPO_Space::our_datatypes = saved_datatypes;
        MPO::MPO_Space::our_datatype_names = saved_names;
        MPO::MPO_Space::our_datatype_traces = saved_traces.first;
        MPO::MPO_Space::our_comm_traces = saved_traces.second;
    }

    CaptureLog log;

private:
    MPO::MPO_LogFile* saved_log = nullptr;
    int saved_debug = 0, saved_interface = 0;
    std::set<MPO::MPO_Comm> saved_comms;
    std::map<MPO::MPO_Datatype, MPO::KIND_OF_DATATYPE> saved_datatypes;
    std::map<MPO::MPO_Datatype, std::string> saved_names;
    std::pair<MPO::MPO_ResourceGatherer<MPO::MPO_Datatype>*, MPO::MPO_ResourceGatherer<MPO::MPO_Comm>*> saved_traces;
};

}  // namespace teplax_test

#endif
