// Client state and call-history records, the settings and the thread object.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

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

TEST(Settings, EnvironmentOrDefault) {
    setenv("TEPLAX_TEST_SETTING", "", 1);
    EXPECT_EQ(readIntSetting("TEPLAX_TEST_SETTING", 2), 0);
    setenv("TEPLAX_TEST_SETTING", "-1", 1);
    EXPECT_EQ(readIntSetting("TEPLAX_TEST_SETTING", 2), -1);
    setenv("TEPLAX_TEST_SETTING", "abc", 1);
    EXPECT_EQ(readIntSetting("TEPLAX_TEST_SETTING", 2), 0);
    setenv("TEPLAX_TEST_SETTING", "5000000000", 1);
    EXPECT_EQ(readLongSetting("TEPLAX_TEST_SETTING", 1), 5000000000L);
    unsetenv("TEPLAX_TEST_SETTING");
    EXPECT_EQ(readIntSetting("TEPLAX_TEST_SETTING", 2), 2);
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
