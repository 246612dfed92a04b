// Client state and call-history records, the settings and the thread object.
#include <gtest/gtest.h>

#include <climits>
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
    // A new state has no call, timestamp 0 and MPO_LAST_STATE_ID as its state.
    EXPECT_TRUE(state.getState() == MPO_State(MPO_LAST_STATE_ID));
    EXPECT_FALSE(state.getCallTimestampPair().hasCall());
    EXPECT_EQ(static_cast<long>(state.getTimestamp()), 0);
    EXPECT_TRUE(MPO_State(MPO_STATE_ID_RELEASED) == MPO_State(MPO_STATE_ID_RELEASED));
    EXPECT_TRUE(MPO_State(MPO_STATE_ID_RELEASED) != MPO_State(MPO_STATE_ID_PENDING));
    std::ostringstream os;
    MPO_State(MPO_STATE_ID_PENDING).save(os);
    // A state crosses the wire as its number in four bytes, lowest first; PENDING is 3. Reordering
    // the state ids would change what the other side reads.
    EXPECT_EQ(os.str(), std::string("\x03\x00\x00\x00", 4));
    std::ostringstream echo;
    MPO_State(MPO_STATE_ID_WAITING).debugout(echo);
    // The text form of a bare state is a line end and nothing more, not the name of the state.
    EXPECT_EQ(echo.str(), "\n");
    MPO_Timestamp t;
    ++t;
    ++t;
    ++t;
    EXPECT_EQ(static_cast<long>(t), 3);
}

// Takes the base type, so the same helper serves whichever call is handed in; save writes the
// bytes that the records below are built from.
std::string bytesOf(const MPO_Object& obj) {
    std::ostringstream os;
    obj.save(os);
    return os.str();
}

// A kept call is its header read off its bytes: the location and thread
// rank are the record's own copies, and a call rebuilt from the kept bytes
// echoes as the client's did.
TEST(ClientState, KeepsTheHeaderAndTheBytesOfACall) {
    MPO_Barrier sent{MPO_Comm(MPI_COMM_SELF)};
    std::string file = "loop.c";
    sent.setSourceLocation(10, file.c_str());
    const std::string bytes = bytesOf(sent);
    MPO_Clientstate state;
    // The call id is handed over beside the bytes, the final true asks for the bytes to be kept,
    // and the result tells whether the header could be read. A failed assign leaves nothing worth
    // checking, hence the ASSERT.
    ASSERT_TRUE(state.lastCall().assign(sent.getId(), bytes.data(), bytes.size(), MPO_Timestamp(4), true));
    // Overwrites the buffer that the name was taken from. The bytes were saved before this, so
    // they still say "loop.c", and the record must not depend on the buffer.
    file = "gone";
    const CallTimestampPair& kept = state.getCallTimestampPair();
    EXPECT_STREQ(kept.getSourceLocation().getFileName(), "loop.c");
    EXPECT_EQ(kept.getSourceLocation().getCodeline(), 10);
    EXPECT_EQ(kept.getCallId(), MPO_CALL_ID_BARRIER);
    EXPECT_EQ(static_cast<long>(kept.getTimestamp()), 4);
    EXPECT_EQ(std::string(kept.getBytes().begin(), kept.getBytes().end()), bytes);

    // Without a location the header is line 0 and the thread rank.
    MPO_Barrier plain{MPO_Comm(MPI_COMM_SELF)};
    const std::string short_bytes = bytesOf(plain);
    CallTimestampPair record;
    // With false as the last argument the header is still read but the bytes aren't stored, so
    // getBytes stays empty after a successful assign.
    EXPECT_TRUE(record.assign(plain.getId(), short_bytes.data(), short_bytes.size(), MPO_Timestamp(5), false));
    EXPECT_FALSE(record.getSourceLocation().isValidLocation());
    EXPECT_TRUE(record.getBytes().empty());
    // A header cut short is said, and never read past.
    for (size_t cut = 0; cut < bytes.size() - 4; ++cut)
        EXPECT_FALSE(record.assign(sent.getId(), bytes.data(), cut, MPO_Timestamp(6), true)) << cut;
}

TEST(CallHistory, KeepsTheNewestCallsOldestFirst) {
    MPO_CallHistory history;
    history.setCapacity(3);
    const char header[8] = {0};
    // append hands out the record to fill and assign fills it at once. With room for 3, the calls
    // 1 and 2 give way, and the indexes 0, 1 and 2 hold the ids 3, 4 and 5.
    for (int id = 1; id <= 5; ++id) history.append().assign(id, header, sizeof header, MPO_Timestamp(id), true);
    ASSERT_EQ(history.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(history[i].getCallId(), static_cast<int>(i) + 3);
    // With a single place the newest call is also the oldest: call 8 takes the place of call 7 and
    // the size stays 1.
    MPO_CallHistory one;
    one.setCapacity(1);
    one.append().assign(7, header, sizeof header, MPO_Timestamp(7), true);
    one.append().assign(8, header, sizeof header, MPO_Timestamp(8), true);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].getCallId(), 8);
    // A capacity far beyond the calls that come takes no memory ahead.
    MPO_CallHistory long_one;
    // The capacity is an upper limit on the records kept, so five calls give a size of 5, still in
    // the order they came.
    long_one.setCapacity(2147483647);
    for (int id = 1; id <= 5; ++id) long_one.append().assign(id, header, sizeof header, MPO_Timestamp(id), true);
    ASSERT_EQ(long_one.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(long_one[i].getCallId(), static_cast<int>(i) + 1);
}

// A value beyond what the setting takes gets the nearest one it takes, one
// that is not a number the default; either is said once, and nothing wraps.
TEST(Settings, CheckedValuesAndTheirNotices) {
    const long big = MAX_TIMEOUT_LIMIT;
    // The kind selects the reader and its default: 2 for an int, 1 for a long, and 1000 for a
    // timeout, which is also bound to 0 up to the limit. Blanks around a number and a plus sign
    // are accepted, but "12abc" counts as no number and gives 2, not 12. One beyond the int range,
    // 2147483648, gives 2147483647.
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
        // Names the row in each failure reported before the end of the loop body, as the loop
        // itself tells nothing about which text was tried.
        SCOPED_TRACE(std::string(1, c.kind) + " \"" + c.text + "\"");
        setenv("TEPLAX_TEST_SETTING", c.text, 1);
        // Notices are written while the setting is read, so capturing starts before the read and
        // ends right after it. The captured text doesn't reach the terminal, which is why failures
        // print it.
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
            // Rows may hold just a part of the notice, so it is searched for and not compared as a
            // whole.
            EXPECT_NE(said.find(c.notice), std::string::npos) << said;
            // The first and the last position of the prefix are the same only if it doesn't occur
            // twice.
            EXPECT_EQ(said.find("Teplax: "), said.rfind("Teplax: ")) << "said once: " << said;
        }
    }
    // A process other than the server keeps quiet.
    setenv("TEPLAX_TEST_SETTING", "abc", 1);
    // The switch is shared by all readers of the process. It silences the notice but leaves the
    // value alone, and it is turned on again below because later tests look for notices.
    setSettingNotices(false);
    testing::internal::CaptureStderr();
    EXPECT_EQ(readIntSetting("TEPLAX_TEST_SETTING", 2), 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    setSettingNotices(true);
    // A variable that isn't set differs from one set to "": both give the default, but the empty
    // text counts as not a number and earns a notice.
    unsetenv("TEPLAX_TEST_SETTING");
    EXPECT_EQ(readIntSetting("TEPLAX_TEST_SETTING", 2), 2);
    EXPECT_EQ(readLongSetting("TEPLAX_TEST_SETTING", -7, 0, 10), -7) << "an unset variable keeps the default as it is";
    EXPECT_EQ(MSG_NEW_GROUP_EQ_EMPTY, "New group will be MPI_GROUP_EMPTY !");
}

// Each reader reads its own rows of the settings table and no other, and
// the server's report reads its own rows and shows every setting as the
// log has always shown it.
TEST(Settings, ReadersTakeTheirOwnRowsAndTheReportShowsAll) {
    // Two lists of six pointers each, so that a single index can save, overwrite and restore the
    // global settings.
    int* const ints[] = {&DEBUG_MODE, &INTERFACE_MODE, &LOGFILE_TYPE, &LOGFLUSH_TYPE, &RESOURCE_TRACE_TYPE, &SERIALIZE};
    long* const longs[] = {&TRACE_CALLS, &MAX_PEND_COUNT, &MAX_TIMEOUT_DEADLOCK, &MAX_TIMEOUT_SERIALIZE,
                           &MAX_TIMEOUT_ONE, &MAX_TIMEOUT_TWO};
    int savedInts[6];
    long savedLongs[6];
    // After saving, each setting becomes -77, a value that none of the variables below yields. A
    // setting still at -77 later on has not been read.
    for (int i = 0; i < 6; ++i) {
        savedInts[i] = *ints[i];
        savedLongs[i] = *longs[i];
        *ints[i] = -77;
        *longs[i] = -77;
    }
    // The last two values lie outside the range of a timeout: -5 has to end as 0, and the long
    // number as 1000000000000000. Both the notices and the report are checked for this.
    const char* const values[][2] = {
        {"TEPLAX_DEBUG_MODE", "1"},
        {"TEPLAX_INTERFACE_MODE", "1"},
        {"TEPLAX_LOGFILE_TYPE", "1"},
        {"TEPLAX_LOG_FLUSH_TYPE", "1"},
        {"TEPLAX_RESOURCE_TRACE_SELECTION", "1"},
        {"TEPLAX_SERIALIZE", "1"},
        {"TEPLAX_TRACE_CALLS", "-1"},
        {"TEPLAX_MAX_PEND_COUNT", "4"},
        {"TEPLAX_MAX_TIMEOUT_DEADLOCK", "7"},
        {"TEPLAX_MAX_TIMEOUT_SERIALIZE", "8"},
        {"TEPLAX_MAX_TIMEOUT_ONE", "-5"},
        {"TEPLAX_MAX_TIMEOUT_TWO", "99999999999999999999"},
    };
    // All variables are set before the first reader runs. A setting that keeps -77 was therefore
    // passed over by that reader, not missing from the environment.
    for (const auto& v : values) setenv(v[0], v[1], 1);

    // The readers run one after the other, and after each of them a setting that belongs to a
    // later reader is checked for -77.
    readSettings(SettingReader::StartUp);
    EXPECT_EQ(DEBUG_MODE, 1);
    EXPECT_EQ(INTERFACE_MODE, 1);
    EXPECT_EQ(LOGFILE_TYPE, -77);
    readSettings(SettingReader::LogFile);
    EXPECT_EQ(LOGFILE_TYPE, 1);
    EXPECT_EQ(LOGFLUSH_TYPE, 1);
    EXPECT_EQ(RESOURCE_TRACE_TYPE, -77);
    readSettings(SettingReader::Trackers);
    EXPECT_EQ(RESOURCE_TRACE_TYPE, 1);
    // These two belong to none of the three readers. They are read by reportSettings, whose text
    // shows them as 1 and -1.
    EXPECT_EQ(SERIALIZE, -77);
    EXPECT_EQ(TRACE_CALLS, -77);

    std::string report;
    int blocks = 0;
    // The report reads the remaining settings itself, so the notices about the two timeouts out of
    // range appear during this call.
    testing::internal::CaptureStderr();
    // The callback takes the text of a block and then empties the stream: str("") removes the
    // content and clear() resets its state. If the stream is used for the next block too, leftover
    // text would be added to the report twice.
    reportSettings([&](std::stringstream& text) {
        report += text.str();
        ++blocks;
        text.str("");
        text.clear();
    });
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("TEPLAX_MAX_TIMEOUT_ONE=-5 lies beyond"), std::string::npos) << said;
    EXPECT_NE(said.find("TEPLAX_MAX_TIMEOUT_TWO=99999999999999999999 lies beyond"), std::string::npos) << said;
    // One block for each setting, six ints and six longs.
    EXPECT_EQ(blocks, 12);
    // The text is compared character by character, so indentation, order and the closing line end
    // all matter. The values are those in use after reading: the timeouts given as -5 and as
    // twenty nines appear as 0 and 1000000000000000.
    EXPECT_EQ(report, R"(TEPLAX_DEBUG_MODE = 1
    (negative int: nothing,
     0: errors,
     1: errors and warnings,
     2: errors, warnings and remarks are reported,
     default: 2)
TEPLAX_LOGFILE_TYPE = 1
    (0: ASCII Logging,
     1: HTML Logging,
     2: CUBE Logging (when enabled via configure),
     3: LIRVEK Logging (currently disabled !),
     default: 0)
TEPLAX_LOG_FLUSH_TYPE = 1
    (0: Flush on Error,
     1: Immediate Flush,
     default: 0)
TEPLAX_RESOURCE_TRACE_SELECTION = 1
    (0: On (Full resource tracing if source-locations are present and quantitativ tracing otherwise),
     1: Off (no additional resource tracing, some tracing is still done in order to detect certain errors),
     default: 0)
TEPLAX_INTERFACE_MODE = 1
    (0: C interface,
     1: Fortran interface,
     interface mode is set automatically)
TEPLAX_SERIALIZE = 1
    (0: code is not serialized,
     1: code is serialized,
     default: 0)
TEPLAX_TRACE_CALLS = -1
    (1: calls are traced with output to stderr,
        traceback in case of a deadlock is possible,
     0: calls are traced without output to stderr,
        traceback in case of a deadlock is possible,
    -1: calls are not traced,
        traceback in case of a deadlock is NOT possible.
     default: 1
     Number of calls to be traced back in case of deadlock
     can be set via MAX_PEND_COUNT.)
TEPLAX_MAX_PEND_COUNT = 4
    (maximum number of calls that are traced back,
     default: 10)
TEPLAX_MAX_TIMEOUT_DEADLOCK = 7
    (maximum message time,
     default: 1000000 microseconds)
TEPLAX_MAX_TIMEOUT_SERIALIZE = 8
    (maximum message time,
     default: 1000 microseconds)
TEPLAX_MAX_TIMEOUT_ONE = 0
    (maximum message time,
     default: 0 microseconds)
TEPLAX_MAX_TIMEOUT_TWO = 1000000000000000
    (maximum message time,
     default: 0 microseconds)
)");

    // Environment and settings belong to the whole process, so both are put back for the tests
    // that follow.
    for (const auto& v : values) unsetenv(v[0]);
    for (int i = 0; i < 6; ++i) {
        *ints[i] = savedInts[i];
        *longs[i] = savedLongs[i];
    }
}

TEST(ThreadSynchronisation, SingleThreadedAnswers) {
    MPO_IThreadSynchronisation* sync = MPO_Space::getSyncObject();
    // Asking twice gives the same object, so whoever holds the pointer shares it with the others.
    EXPECT_EQ(sync, MPO_Space::getSyncObject());
    EXPECT_EQ(sync->getThreadRank(), 0);
    EXPECT_FALSE(sync->isInParallelRegion());
    EXPECT_EQ(sync->getMinThreadLvl(), MPI_THREAD_SINGLE);
    // 99 is no thread level of MPI; the answer is still an object that can be asked, with an empty
    // set of participants.
    EXPECT_TRUE(sync->getViolationInfoForThreadLvl(99).getParticipants().empty());
    EXPECT_EQ(sync->getImplementationName(), "No Threadsynchronisation");
    // -1 and 4 lie just below and just above the levels that have a name. Both get a fixed text,
    // so a caller can print the result for whatever number it holds.
    EXPECT_STREQ(MPO_Space::getThreadLevelName(-1), "UNKNOWN Thread Level");
    EXPECT_STREQ(MPO_Space::getThreadLevelName(4), "UNKNOWN Thread Level");
    EXPECT_STREQ(MPO_Space::getThreadLevelName(MPI_THREAD_FUNNELED), "MPI_THREAD_FUNNELED");
}

}  // namespace
