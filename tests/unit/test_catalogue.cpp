// The error-code catalogue.
#include <gtest/gtest.h>

#include "no_channel.h"

#include <sstream>

#include "mpo-debugserver.h"
#include "mpo-envvar.h"
#include "mpo-messenger.h"

using namespace MPO;

namespace {

// The codes run from 0 to 175, which makes 176 numbers. The ten listed below have no text, so 176
// - 10 = 166 entries remain.
TEST(Catalogue, Holds166TextsExactly) {
    // The size is taken after two fills, so it also shows that filling the table again adds no
    // entries.
    DebugServer::setErrorMessages();
    DebugServer::setErrorMessages();
    EXPECT_EQ(DebugServer::TEPLAX_ERR_STRINGS.size(), 166u);
    // count() leaves the table as it is. The operator[] used for the rows below would insert an
    // entry for an absent key, so the size and the gaps are checked before it.
    for (int missing : {59, 160, 161, 162, 163, 164, 165, 166, 173, 174})
        EXPECT_EQ(DebugServer::TEPLAX_ERR_STRINGS.count(static_cast<TEPLAX_ERR_CODES>(missing)), 0u) << missing;

    struct { int code; const char* text; } rows[] = {
        {0, "SUCCESS!"},
        {2, "ERROR - Implementation Error in TEPLAX!"},
        {26, "ERROR - Datatype is not valid!"},
        {51, "NOTE - Displacement reads  data / holes read from other nodes!"},
        {69, "ERROR - Operator is MPO_OP_NULL!"},
        {101, "ERROR - Size is negative!"},
        {104, "ERROR - Tag is too big ( greather than TAG_UB)!"},
        {111, "ERROR - MPI_IN_PLACE is not allowed here!"},
        {112, "WARNING - A Deadlock might have appeared !"},
        {148, "ERROR - Size is negative!"},
        {167, "Required Threadlevel not achieved"},
        {172, "The thread level provided by MPI_Init[_thread] was violated."},
        {175, "LAST_ERR_CODE!"},
    };
    for (auto& r : rows) EXPECT_EQ(DebugServer::TEPLAX_ERR_STRINGS[static_cast<TEPLAX_ERR_CODES>(r.code)], r.text) << r.code;
}

TEST(Catalogue, OutputWritesTextAndLineEnd) {
    // The setting has to stand before the server is constructed; it goes back to 0 before anything
    // is written.
    LOGFILE_TYPE = 3;  // no log file from this server
    NoChannel channel;
    DebugServer server(channel);
    LOGFILE_TYPE = 0;
    std::ostringstream os;
    server.outputErrorMessages(112, os);
    EXPECT_EQ(os.str(), "WARNING - A Deadlock might have appeared !\n");
    // A code without a text, here 59, still ends the line: the output is the bare line end.
    std::ostringstream none;
    server.outputErrorMessages(59, none);
    EXPECT_EQ(none.str(), "\n");
}

TEST(Catalogue, EnumValues) {
    EXPECT_EQ(ERR_SUCCESS, 0);
    EXPECT_EQ(WARN_POSSIBLE_DEADLOCK, 112);
    EXPECT_EQ(ERR_RESERVED_59, 59);
    EXPECT_EQ(LAST_ERR_CODE, 175);
}

}  // namespace
