// Client state and call-history records, the settings and the thread object.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <sstream>
#include <string>

#include "MPO_IThreadSynchronisation.h"
#include "mpo-envvar.h"
#include "mpo-state.h"
#include "mpo_Barrier.h"

using namespace MPO;

namespace {

TEST(ClientState, DefaultsAndComparisons) {
    MPO_Clientstate state;
    EXPECT_TRUE(state.getState() == MPO_State(MPO_LAST_STATE_ID));
    EXPECT_EQ(state.getClientname(), nullptr);
    EXPECT_EQ(static_cast<long>(state.getTimestamp()), 0);
    EXPECT_TRUE(MPO_State(MPO_STATE_ID_RELEASED) == MPO_State(MPO_STATE_ID_RELEASED));
    EXPECT_TRUE(MPO_State(MPO_STATE_ID_RELEASED) != MPO_State(MPO_STATE_ID_PENDING));
    std::ostringstream os;
    MPO_State(MPO_STATE_ID_PENDING).save(os);
    EXPECT_EQ(os.str(), std::string("\x03\x00\x00\x00", 4));
    std::ostringstream echo;
    MPO_State(MPO_STATE_ID_WAITING).debugout(echo);
    EXPECT_EQ(echo.str(), "\n");
    MPO_Timestamp t;
    ++t;
    ++t;
    ++t;
    EXPECT_EQ(static_cast<long>(t), 3);
}

TEST(ClientState, KeepsItsOwnLocationAndFreesTheCallWithTheLastReference) {
    auto call = std::make_shared<MPO_Barrier>();
    std::weak_ptr<MPO_Barrier> alive = call;
    std::string file = "loop.c";
    MPO_Clientstate state;
    {
        CallTimestampPair pair(call, MPO_Timestamp(4), MPO_SourceLocation(file.c_str(), 10));
        state.setCallTimestampPair(pair);
    }
    file = "gone";
    EXPECT_STREQ(state.getCallTimestampPair().getSourceLocation().getFileName(), "loop.c");
    EXPECT_EQ(state.getClientname(), call.get());
    call.reset();
    EXPECT_FALSE(alive.expired());
    state.setCallTimestampPair(CallTimestampPair());
    EXPECT_TRUE(alive.expired());
}

// A value beyond what the setting takes gets the nearest one it takes, one
// that is not a number the default; either is said once, and nothing wraps.
TEST(Settings, CheckedValuesAndTheirNotices) {
    const long big = MAX_TIMEOUT_LIMIT;
    const struct {
        const char* text;
        char kind;  // 'i' int, 'l' long, 't' a timeout
        long value;
        const char* notice;  // null: none
    } cases[] = {
        {"-1", 'i', -1, nullptr},
        {" 7 ", 'i', 7, nullptr},
        {"+3", 'i', 3, nullptr},
        {"", 'i', 2, "TEPLAX_TEST_SETTING=\"\" is not a number; the default 2 is used."},
        {"abc", 'i', 2, "TEPLAX_TEST_SETTING=\"abc\" is not a number; the default 2 is used."},
        {"12abc", 'i', 2, "is not a number"},
        {"1.5", 'i', 2, "is not a number"},
        {"-", 'i', 2, "is not a number"},
        {"2147483647", 'i', 2147483647L, nullptr},
        {"2147483648", 'i', 2147483647L, "TEPLAX_TEST_SETTING=2147483648 lies beyond the values this setting takes; "
                                        "the nearest, 2147483647, is used."},
        {"-2147483649", 'i', -2147483648L, "the nearest, -2147483648, is used."},
        {"99999999999999999999", 'i', 2147483647L, "the nearest, 2147483647, is used."},
        {"5000000000", 'l', 5000000000L, nullptr},
        {"99999999999999999999", 'l', LONG_MAX, "lies beyond the values"},
        {"-99999999999999999999", 'l', LONG_MIN, "lies beyond the values"},
        {"x", 'l', 1, "the default 1 is used."},
        {"1000", 't', 1000, nullptr},
        {"0", 't', 0, nullptr},
        {"1000000000000000", 't', big, nullptr},
        {"10000000000000000", 't', big, "the nearest, 1000000000000000, is used."},
        {"-5", 't', 0, "the nearest, 0, is used."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.kind) + " \"" + c.text + "\"");
        setenv("TEPLAX_TEST_SETTING", c.text, 1);
        testing::internal::CaptureStderr();
        long got = 0;
        if (c.kind == 'i') got = readIntSetting("TEPLAX_TEST_SETTING", 2);
        if (c.kind == 'l') got = readLongSetting("TEPLAX_TEST_SETTING", 1);
        if (c.kind == 't') got = readLongSetting("TEPLAX_TEST_SETTING", 1000, 0, MAX_TIMEOUT_LIMIT);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(got, c.value);
        if (c.notice == nullptr) {
            EXPECT_EQ(said, "");
        } else {
            EXPECT_NE(said.find(c.notice), std::string::npos) << said;
            EXPECT_EQ(said.find("Teplax: "), said.rfind("Teplax: ")) << "said once: " << said;
        }
    }
    // A process other than the server keeps quiet.
    setenv("TEPLAX_TEST_SETTING", "abc", 1);
    setSettingNotices(false);
    testing::internal::CaptureStderr();
    EXPECT_EQ(readIntSetting("TEPLAX_TEST_SETTING", 2), 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    setSettingNotices(true);
    unsetenv("TEPLAX_TEST_SETTING");
    EXPECT_EQ(readIntSetting("TEPLAX_TEST_SETTING", 2), 2);
    EXPECT_EQ(readLongSetting("TEPLAX_TEST_SETTING", -7, 0, 10), -7) << "an unset variable keeps the default as it is";
    EXPECT_EQ(MSG_NEW_GROUP_EQ_EMPTY, "New group will be MPI_GROUP_EMPTY !");
}

TEST(ThreadSynchronisation, SingleThreadedAnswers) {
    MPO_IThreadSynchronisation* sync = MPO_Space::getSyncObject();
    EXPECT_EQ(sync, MPO_Space::getSyncObject());
    EXPECT_EQ(sync->getThreadRank(), 0);
    EXPECT_FALSE(sync->isInParallelRegion());
    EXPECT_EQ(sync->getMinThreadLvl(), MPI_THREAD_SINGLE);
    EXPECT_TRUE(sync->getViolationInfoForThreadLvl(99).getParticipants().empty());
    EXPECT_EQ(sync->getImplementationName(), "No Threadsynchronisation");
    EXPECT_STREQ(MPO_Space::getThreadLevelName(-1), "UNKNOWN Thread Level");
    EXPECT_STREQ(MPO_Space::getThreadLevelName(4), "UNKNOWN Thread Level");
    EXPECT_STREQ(MPO_Space::getThreadLevelName(MPI_THREAD_FUNNELED), "MPI_THREAD_FUNNELED");
}

}  // namespace
